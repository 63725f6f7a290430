# The version the programs show, from the project's version: the patch part in two digits, as
# the about window has always written it (1.10.0 is "1.10.00"). Included by the top
# CMakeLists.txt before the programs, which include the generated "brantor_version.h".
if(PROJECT_VERSION_PATCH GREATER 99)
  message(FATAL_ERROR "The patch part of the version must fit in two digits: ${PROJECT_VERSION}")
endif()
set(brantor_version_patch ${PROJECT_VERSION_PATCH})
if(PROJECT_VERSION_PATCH LESS 10)
  set(brantor_version_patch 0${PROJECT_VERSION_PATCH})
endif()
set(BRANTOR_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${brantor_version_patch}")

configure_file(${CMAKE_SOURCE_DIR}/src/brantor_version.h.in
               ${CMAKE_BINARY_DIR}/generated/brantor_version.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
