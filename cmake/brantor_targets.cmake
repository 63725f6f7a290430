# How the program's libraries are built; included by the top CMakeLists.txt, used in src/.

# Precompiled headers: the Qt and standard headers that most files include, compiled once for
# each kind of library and reused by every library of that kind. Parsing them took a third to a
# half of each file's compile time. A header here must be one that every library of its kind can
# reach, so the widget-free kind holds Qt Core only.
set(BRANTOR_CORE_HEADERS
  <QByteArray> <QDir> <QList> <QLocale> <QObject> <QString> <QStringList> <QTimer>
  <algorithm> <array> <chrono> <cstdint> <functional> <memory> <optional> <string> <vector>)
set(BRANTOR_WIDGET_HEADERS
  ${BRANTOR_CORE_HEADERS}
  <QAction> <QApplication> <QCheckBox> <QDialog> <QGroupBox> <QHBoxLayout> <QKeyEvent> <QLabel>
  <QLineEdit> <QPushButton> <QRadioButton> <QTreeWidget> <QVBoxLayout> <QWidget>)

# brantor_pch_donor(NAME LIBS <libraries> HEADERS <headers> [OPTIONS <compile options>]): a
# target that only compiles the precompiled header for others to reuse. Its compile options and
# Qt modules must be those of the targets that reuse it, or the compiler refuses the header.
function(brantor_pch_donor name)
  cmake_parse_arguments(D "" "" "LIBS;HEADERS;OPTIONS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header of ${name}.\n")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${D_LIBS})
  target_compile_options(${name} PRIVATE ${D_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${D_HEADERS})
endfunction()

brantor_pch_donor(brantor_pch_core LIBS Qt6::Core HEADERS ${BRANTOR_CORE_HEADERS})
brantor_pch_donor(brantor_pch_widgets LIBS Qt6::Widgets HEADERS ${BRANTOR_WIDGET_HEADERS})

# brantor_library(NAME [WIDGETS] [MOC] SOURCES...): a static library of the program. Its headers
# are included by their folder below src ("link/link.h"). WIDGETS: it builds on Qt Widgets.
# MOC: it declares QObject classes (Q_OBJECT), which moc must see; without it they fail to link
# ("undefined reference to vtable"). Leaving moc out elsewhere spares a step per library.
function(brantor_library name)
  cmake_parse_arguments(L "WIDGETS;MOC" "" "SOURCES" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOMOC ${L_MOC})
  if(L_WIDGETS)
    target_precompile_headers(${name} REUSE_FROM brantor_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM brantor_pch_core)
  endif()
endfunction()
