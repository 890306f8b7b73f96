# What `cmake --install` puts under a prefix: the programs and their library, the package, and the desktop entry with
# its icon. The programs find the library and the package from where they are, so the prefix can move. The package goes
# to share/games, where Debian keeps games' data, never to mix with the save: qan under XDG_DATA_HOME, which is share/qan
# of a prefix ~/.local.
set(package_folder ${CMAKE_INSTALL_DATADIR}/games/qan)

file(RELATIVE_PATH programs_to_library ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH programs_to_package ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${package_folder})
set_target_properties(qan-desktop PROPERTIES INSTALL_RPATH "$ORIGIN/${programs_to_library}")
foreach(program qan-desktop qan-server)
    target_compile_definitions(${program} PRIVATE QAN_INSTALLED_PACKAGE="${programs_to_package}")
endforeach()

install(TARGETS qan-desktop qan-server qan)
install(DIRECTORY ${QAN_PACKAGE_DIR}/ DESTINATION ${package_folder})
install(FILES shell/qan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The window's own icon, at the size that its art gives it.
install(FILES ${QAN_PACKAGE_DIR}/images/app_icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
    RENAME qan.png)
