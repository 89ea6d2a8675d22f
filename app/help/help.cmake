# The help file: the pages under data/help packed into one binary resource
# file, Pigskan.rcc, beside the program. The program and the Pigskan library
# both register it and show its pages under ":/help/".
set(PROGNOVA_HELP_QRC ${CMAKE_SOURCE_DIR}/data/help/help.qrc)
if(EXISTS ${PROGNOVA_HELP_QRC})
  qt_add_binary_resources(help_file ${PROGNOVA_HELP_QRC}
    DESTINATION ${PROGNOVA_BIN_DIR}/Pigskan.rcc)
  # Everything that links app_core (the program, its tests) finds the help file built.
  if(TARGET app_core)
    add_dependencies(app_core help_file)
  endif()
  if(TARGET prognova)
    add_dependencies(prognova help_file)
  endif()
endif()
