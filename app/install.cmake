# cmake --install: the program folder (the program, the Pigskan library, the
# shipped season files and the help file, together as the program expects
# them) goes to PREFIX/lib/prognova; PREFIX/bin/prognova links to the program,
# which finds its folder through the link. The desktop entry goes to
# PREFIX/share/applications and the icon to PREFIX/share/icons/hicolor.
# DESTDIR is honoured by every rule.
set(PROGNOVA_INSTALL_FOLDER lib/prognova)

install(TARGETS prognova Pigskan
  RUNTIME DESTINATION ${PROGNOVA_INSTALL_FOLDER}
  LIBRARY DESTINATION ${PROGNOVA_INSTALL_FOLDER})
install(FILES
  ${PROGNOVA_BIN_DIR}/GRXStructure.txt
  ${PROGNOVA_BIN_DIR}/GRXSchedule.qzs
  ${PROGNOVA_BIN_DIR}/GRXNames.qzn
  ${PROGNOVA_BIN_DIR}/MAIN-DTA.NEW
  ${PROGNOVA_BIN_DIR}/Pigskan.rcc
  DESTINATION ${PROGNOVA_INSTALL_FOLDER})

# The link and the desktop entry are made when installing, so that they name
# the prefix given to cmake --install.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(REMOVE \"\${bin}/prognova\")
  file(CREATE_LINK ../${PROGNOVA_INSTALL_FOLDER}/prognova \"\${bin}/prognova\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/prognova -> ../${PROGNOVA_INSTALL_FOLDER}/prognova\")
  set(PROGNOVA_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/prognova\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/prognova.desktop.in\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/prognova.desktop\" @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/prognova.desktop\")
")

install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/prognova.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size ${PROGNOVA_ICON_SIZES})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/prognova-${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME prognova.png)
endforeach()
