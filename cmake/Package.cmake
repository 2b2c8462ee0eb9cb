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
    "Alt+Space opens a panel that translates as you type.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Talked to over D-Bus, never linked: the accessibility bus and its registry. Loaded on the
# first request, not linked, so that the package tools cannot see them: libcurl and OpenSSL.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "at-spi2-core, libcurl4 (>= 7.68.0), libssl3")
# Translations go over HTTPS, verified against the system's certificate authorities; menus
# find the icon only in a hicolor theme that has its index.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, hicolor-icon-theme")

include(CPack)
