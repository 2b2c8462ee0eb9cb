# What a paste needs where X11 does not reach the focused window: the clipboard through data
# control, and the paste keystroke through the virtual keyboard or the RemoteDesktop portal.

# The protocols' C code, which wayland-scanner writes from their descriptions.
enable_language(C)
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
set(velquin_wayland_protocol_code)
foreach(protocol wlr-data-control-unstable-v1 virtual-keyboard-unstable-v1)
    set(description ${CMAKE_CURRENT_SOURCE_DIR}/protocols/${protocol}.xml)
    set(header ${CMAKE_CURRENT_BINARY_DIR}/protocols/${protocol}-client-protocol.h)
    set(code ${CMAKE_CURRENT_BINARY_DIR}/protocols/${protocol}-protocol.c)
    add_custom_command(OUTPUT ${header} ${code}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/protocols
        COMMAND ${WAYLAND_SCANNER} client-header ${description} ${header}
        COMMAND ${WAYLAND_SCANNER} private-code ${description} ${code}
        DEPENDS ${description}
        VERBATIM)
    list(APPEND velquin_wayland_protocol_code ${header} ${code})
endforeach()

add_library(velquin_linux_wayland_paste
    ClipboardMimeTypes.cpp
    ClipboardSends.cpp
    DataControlClipboard.cpp
    DataControlPasteboard.cpp
    FocusedProcess.cpp
    KeyChord.cpp
    PasteMeans.cpp
    PortalKeyEventPoster.cpp
    RemoteDesktopKeyboard.cpp
    VirtualKeyboardPoster.cpp
    WaylandClientConnection.cpp
    WaylandClipboardHandover.cpp
    WaylandPasteServices.cpp
    XkbKeymap.cpp
    ${velquin_wayland_protocol_code}
)
set_target_properties(velquin_linux_wayland_paste PROPERTIES AUTOMOC ON)
target_include_directories(velquin_linux_wayland_paste PRIVATE
    ${CMAKE_CURRENT_BINARY_DIR}/protocols)
pkg_check_modules(WAYLAND_PASTE REQUIRED IMPORTED_TARGET wayland-client xkbcommon)
# Reads of another client's data are bounded as the system backend bounds its pipes; key codes
# name their keys as X11's do; the clipboard goes to the same keeper at exit as X11's.
target_link_libraries(velquin_linux_wayland_paste
    PUBLIC velquin_linux_wayland velquin_linux_qt velquin_services Qt6::Core Qt6::DBus
    PRIVATE velquin_linux_system velquin_linux_x11 PkgConfig::WAYLAND_PASTE
)
velquin_include_root(velquin_linux_wayland_paste backends/linux/wayland)
