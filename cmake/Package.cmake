# `cpack -G DEB` in the build folder makes velquin_<version>_<arch>.deb from the install rules.
set(CPACK_PACKAGE_NAME velquin)
set(CPACK_PACKAGE_VENDOR "The Velquin developers")
set(VELQUIN_PACKAGE_MAINTAINER "The Velquin developers <velquin@example.org>"
    CACHE STRING "Name and mail address of the package's maintainer")
set(CPACK_PACKAGE_CONTACT "${VELQUIN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "translates the text under the mouse pointer")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Velquin lives in the status bar and translates the text under the mouse\n"
    "pointer in any application: tap the left Control key, tap it again and\n"
    "hold it, and the translation shows at the pointer while Control is held.\n"
    "Left Alt during the gesture pastes the translation over the selection;\n"
    "Alt+Space opens a panel that translates as you type (Ctrl+Alt+Space\n"
    "where the desktop keeps Alt+Space for its window menu, as most do).")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Talked to over D-Bus, never linked, so the package tools cannot see it: the accessibility bus
# and its registry. The linked libraries are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "at-spi2-core")
# Translations go over HTTPS, verified against the system's certificate authorities; menus
# find the icon only in a hicolor theme that has its index; emoji in a translation are drawn in
# colour from a colour emoji font; a Wayland session without XWayland needs Qt's Wayland
# platform plugin, which Qt loads, so the package tools cannot see it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "ca-certificates, hicolor-icon-theme, fonts-noto-color-emoji, qt6-wayland")
# The language pairs of the offline engine, and the extension that gives GNOME's top bar a tray.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "apertium, apertium-eng-spa, apertium-eng-cat, gnome-shell-extension-appindicator")

# A package built twice from one commit is the same, byte for byte: cpack stamps every file
# and the archive with SOURCE_DATE_EPOCH, which is the time of the last commit unless the
# builder gave one (a source tree without git history: the day of the release).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VELQUIN_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE VELQUIN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
    if(NOT VELQUIN_SOURCE_DATE_EPOCH)
        execute_process(COMMAND date -u -d "${VELQUIN_RELEASE_DATE}" +%s
            OUTPUT_VARIABLE VELQUIN_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
endif()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{SOURCE_DATE_EPOCH} ${VELQUIN_SOURCE_DATE_EPOCH})\n")

include(CPack)
