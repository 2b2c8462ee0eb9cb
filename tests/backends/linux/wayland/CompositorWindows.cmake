# The compositor's windows and pointer: replies read and refused, the source chosen.
velquin_add_test(velquin_linux_wayland_compositor_windows_tests
    SOURCES CompositorChoiceTests.cpp CompositorPointerLocationTests.cpp
        CompositorSceneJsonTests.cpp GnomeShellExtensionOfferTests.cpp KWinWindowsScriptTests.cpp
        SwayIpcTests.cpp SwayTreeTests.cpp
    LIBRARIES velquin_linux_wayland
)

# In headless sessions, each as an unprivileged user: sway and KWin, and GNOME Shell with
# Velquin's extension installed by the session and without it (Velquin installs it).
add_executable(velquin_linux_wayland_compositor_windows_desktop_tests CompositorWindowsDesktopTests.cpp)
target_link_libraries(velquin_linux_wayland_compositor_windows_desktop_tests PRIVATE velquin_linux_wayland
    GTest::gtest)
# The pointer is moved with KWin's fake input and mutter's RemoteDesktop session.
target_compile_definitions(velquin_linux_wayland_compositor_windows_desktop_tests PRIVATE
    VELQUIN_SHELL_EXTENSIONS="${VELQUIN_SHELL_EXTENSION_DIR}"
    VELQUIN_FAKE_INPUT="$<TARGET_FILE:velquin_fake_input>"
    VELQUIN_GNOME_INPUT="${CMAKE_CURRENT_SOURCE_DIR}/gnome_input.py")
add_dependencies(velquin_linux_wayland_compositor_windows_desktop_tests velquin_fake_input)
foreach(compositor sway kwin)
    add_test(NAME wayland_compositor_windows_${compositor}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland-session.sh ${compositor} --timeout 300
            --trust $<TARGET_FILE:velquin_fake_input>=org_kde_kwin_fake_input --
            $<TARGET_FILE:velquin_linux_wayland_compositor_windows_desktop_tests>)
    set_tests_properties(wayland_compositor_windows_${compositor} PROPERTIES LABELS "wayland;desktop")
endforeach()
add_test(NAME wayland_compositor_windows_gnome
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gnome-session.sh --timeout 300
        --extension ${VELQUIN_SHELL_EXTENSION_DIR}/43/${VELQUIN_SHELL_EXTENSION_UUID} --
        $<TARGET_FILE:velquin_linux_wayland_compositor_windows_desktop_tests>)
add_test(NAME wayland_compositor_windows_gnome_offer
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gnome-session.sh --timeout 300 --
        $<TARGET_FILE:velquin_linux_wayland_compositor_windows_desktop_tests>
        --gtest_filter=GnomeShellExtensionOfferDesktop.*)
set_tests_properties(wayland_compositor_windows_gnome wayland_compositor_windows_gnome_offer PROPERTIES
    LABELS "wayland;desktop")

# The KWin source against a stand-in KWin on a private bus.
velquin_add_test(velquin_linux_wayland_kwin_windows_bus_tests
    SOURCES KWinCompositorWindowsBusTests.cpp
    LIBRARIES velquin_linux_wayland velquin_linux_test_desktop
    LABELS desktop
)
