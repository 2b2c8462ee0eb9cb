# The paste's clipboard and key posters: what is pure, and in a headless sway or KWin session.
velquin_add_test(velquin_linux_wayland_paste_tests
    SOURCES WaylandPasteTests.cpp
    LIBRARIES velquin_linux_wayland_paste velquin_linux_x11
)

# Owns the Wayland clipboard with types a test chooses, as another application would.
add_executable(velquin-test-clipboard-owner ClipboardOwnerMain.cpp)
target_link_libraries(velquin-test-clipboard-owner PRIVATE velquin_linux_wayland_paste)
get_target_property(protocol_headers velquin_linux_wayland_paste BINARY_DIR)
target_include_directories(velquin-test-clipboard-owner PRIVATE ${protocol_headers}/protocols)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
target_link_libraries(velquin-test-clipboard-owner PRIVATE PkgConfig::WAYLAND_CLIENT)

add_executable(velquin_linux_wayland_paste_desktop_tests WaylandPasteDesktopTests.cpp)
target_link_libraries(velquin_linux_wayland_paste_desktop_tests PRIVATE
    velquin_linux_wayland_paste velquin_capture GTest::gtest)
target_compile_definitions(velquin_linux_wayland_paste_desktop_tests PRIVATE
    VELQUIN_CLIPBOARD_OWNER="$<TARGET_FILE:velquin-test-clipboard-owner>"
    VELQUIN_CLIPBOARD_KEEPER="$<TARGET_FILE:velquin-clipboard-keeper>"
    VELQUIN_EDITOR_TEXT="${CMAKE_CURRENT_SOURCE_DIR}/editor_text.py"
    VELQUIN_PORTAL_CONSENT="${CMAKE_CURRENT_SOURCE_DIR}/portal_consent.py")
add_dependencies(velquin_linux_wayland_paste_desktop_tests velquin-test-clipboard-owner
    velquin-clipboard-keeper)
# Each in a headless session of its own, as an unprivileged user.
foreach(compositor sway kwin)
    add_test(NAME wayland_paste_${compositor}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland-session.sh ${compositor} --timeout 300 --
            $<TARGET_FILE:velquin_linux_wayland_paste_desktop_tests>)
    set_tests_properties(wayland_paste_${compositor} PROPERTIES LABELS "wayland;desktop")
endforeach()
# GNOME Shell, whose RemoteDesktop portal asks the user first: the test answers its dialog.
add_test(NAME wayland_paste_gnome
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gnome-session.sh --timeout 300 --
        $<TARGET_FILE:velquin_linux_wayland_paste_desktop_tests> --gtest_filter=WaylandKeys.*)
set_tests_properties(wayland_paste_gnome PROPERTIES LABELS "wayland;desktop")
