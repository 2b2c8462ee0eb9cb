# Installs velquin as a desktop program: the executables, the menu entry, the icons, the
# AppStream metainfo, the man pages and the copyright notice.
include(GNUInstallDirs)

set(VELQUIN_APP_ID org.velquin.Velquin)
# The day this version was released: the metainfo's release and the man pages' date.
set(VELQUIN_RELEASE_DATE 2026-12-18)

# The clipboard keeper stays next to velquin, where velquin looks for it at exit.
install(TARGETS velquin velquin-clipboard-keeper RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(data ${PROJECT_SOURCE_DIR}/data)
install(FILES ${data}/${VELQUIN_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)

set(icons ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
install(FILES ${data}/icons/velquin.svg DESTINATION ${icons}/scalable/apps)
# The status item's glyph, which trays that look it up by name draw in their panel's colours.
install(FILES ${PROJECT_SOURCE_DIR}/resources/${VELQUIN_APP_ID}-symbolic.svg
    DESTINATION ${icons}/symbolic/apps)
foreach(size 16 32 48 64 128 256)
    install(FILES ${data}/icons/velquin-${size}.png
        DESTINATION ${icons}/${size}x${size}/apps RENAME velquin.png)
endforeach()

set(generated ${PROJECT_BINARY_DIR}/data)
configure_file(${data}/${VELQUIN_APP_ID}.metainfo.xml.in
    ${generated}/${VELQUIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${VELQUIN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Man pages and the changelog go compressed, reproducibly (no name or time in the gzip header).
find_program(VELQUIN_GZIP gzip REQUIRED)
function(velquin_compressed source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${VELQUIN_GZIP} -9n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}")
endfunction()

# velquin's page lists the settings members, written in at build time from the table the
# settings readers use.
configure_file(${data}/man/velquin.1.in ${generated}/velquin.1.source @ONLY)
add_custom_command(OUTPUT ${generated}/velquin.1
    COMMAND velquin-man-page ${generated}/velquin.1.source ${generated}/velquin.1
    DEPENDS velquin-man-page ${generated}/velquin.1.source
    COMMENT "Writing the settings members into velquin.1")
configure_file(${data}/man/velquin-clipboard-keeper.1.in
    ${generated}/velquin-clipboard-keeper.1 @ONLY)
set(manPages "")
foreach(page velquin velquin-clipboard-keeper)
    velquin_compressed(${generated}/${page}.1 ${generated}/${page}.1.gz)
    list(APPEND manPages ${generated}/${page}.1.gz)
endforeach()
velquin_compressed(${data}/changelog ${generated}/changelog.gz)
add_custom_target(velquin_compressed_docs ALL DEPENDS ${manPages} ${generated}/changelog.gz)
install(FILES ${manPages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Velquin's GNOME Shell extension in both formats (cmake/GnomeShellExtension.cmake): velquin
# copies the one the running shell loads into the user's extensions folder.
install(DIRECTORY ${VELQUIN_SHELL_EXTENSION_DIR}/
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/velquin/gnome-shell)

# What lintian reports wrongly about the package, each with the reason.
install(FILES ${data}/lintian/velquin DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides)

# The package's name, not the project's, names the folder Debian looks in.
install(FILES ${data}/copyright ${generated}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velquin)
