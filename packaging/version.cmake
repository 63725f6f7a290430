# The version the programs show, from the project's version: the patch part in two digits, as
# the about window has always written it (1.10.0 is "1.10.00"). The target brantor_version
# carries it: its header "brantor_version.h" for the programs, and two properties for the tests,
# BRANTOR_VERSION_TEXT (as shown) and BRANTOR_PACKAGE_VERSION (as the Debian package has it).
if(PROJECT_VERSION_PATCH GREATER 99)
  message(FATAL_ERROR "The patch part of the version must fit in two digits: ${PROJECT_VERSION}")
endif()
set(brantor_version_patch ${PROJECT_VERSION_PATCH})
if(PROJECT_VERSION_PATCH LESS 10)
  set(brantor_version_patch 0${PROJECT_VERSION_PATCH})
endif()
set(BRANTOR_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${brantor_version_patch}")

configure_file(${PROJECT_SOURCE_DIR}/src/brantor_version.h.in
               ${PROJECT_BINARY_DIR}/generated/brantor_version.h @ONLY)
add_library(brantor_version INTERFACE)
target_include_directories(brantor_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
set_target_properties(brantor_version PROPERTIES
  BRANTOR_VERSION_TEXT ${BRANTOR_VERSION_TEXT}
  BRANTOR_PACKAGE_VERSION ${PROJECT_VERSION})
