# The document type and the program's desktop entry: file managers show *.tqt files as
# TermoQuill documents (by name, and by the mark at their start) and open them with
# `termoquill <file>`, which the program takes as its open-document event.
install(FILES ${CMAKE_SOURCE_DIR}/data/termoquill-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME termoquill.xml)
install(FILES ${CMAKE_SOURCE_DIR}/data/termoquill.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The program's icon (the 48-pixel picture of the resources, as PNG because icon themes
# take no JPEG), where the desktop entry's Icon=termoquill finds it.
install(FILES ${CMAKE_SOURCE_DIR}/data/termoquill.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)

# Refresh the desktop's caches so the type is known at once.  A staged install (DESTDIR,
# as packaging does) leaves that to the package's own triggers.
install(CODE "set(TQ_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    find_program(TQ_UPDATE_MIME_DATABASE update-mime-database)
    if(TQ_UPDATE_MIME_DATABASE)
      execute_process(COMMAND ${TQ_UPDATE_MIME_DATABASE}
                      "${CMAKE_INSTALL_PREFIX}/${TQ_INSTALL_DATADIR}/mime")
    endif()
    find_program(TQ_UPDATE_DESKTOP_DATABASE update-desktop-database)
    if(TQ_UPDATE_DESKTOP_DATABASE)
      execute_process(COMMAND ${TQ_UPDATE_DESKTOP_DATABASE} -q
                      "${CMAKE_INSTALL_PREFIX}/${TQ_INSTALL_DATADIR}/applications")
    endif()
  endif()
]])
