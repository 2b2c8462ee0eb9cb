# The desktop's trigger reaching the running Velquin: sway's bindsym running velquin
# --translate, KWin's modifier-only shortcut calling its Translate method, GNOME's custom
# keybinding running the command.
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/trigger-sway.config
    CONTENT "bindsym --release Control_L exec $<TARGET_FILE:velquin> --translate\n")
add_test(NAME wayland_trigger_sway
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland-session.sh sway --timeout 300
        --extra-config ${CMAKE_CURRENT_BINARY_DIR}/trigger-sway.config --
        ${CMAKE_CURRENT_SOURCE_DIR}/trigger-checks.sh sway $<TARGET_FILE:velquin>)
add_test(NAME wayland_trigger_kwin
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland-session.sh kwin --timeout 300
        --extra-config ${CMAKE_CURRENT_SOURCE_DIR}/trigger-kwinrc
        --trust $<TARGET_FILE:velquin_fake_input>=org_kde_kwin_fake_input --
        ${CMAKE_CURRENT_SOURCE_DIR}/trigger-checks.sh kwin $<TARGET_FILE:velquin>
        $<TARGET_FILE:velquin_fake_input>)
add_test(NAME wayland_trigger_gnome
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gnome-session.sh --timeout 300 --
        ${CMAKE_CURRENT_SOURCE_DIR}/trigger-checks.sh gnome $<TARGET_FILE:velquin>)
set_tests_properties(wayland_trigger_sway wayland_trigger_kwin wayland_trigger_gnome PROPERTIES
    LABELS "wayland;desktop")

# Velquin's binding writers against the desktops that read them: KWin's kwinrc and its reload,
# GNOME's custom keybindings through gsettings.
add_executable(velquin_linux_desktop_bindings_desktop_tests DesktopBindingOffersDesktopTests.cpp)
target_link_libraries(velquin_linux_desktop_bindings_desktop_tests PRIVATE velquin_linux_system
    GTest::gtest)
add_test(NAME wayland_bindings_kwin
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland-session.sh kwin --timeout 300 --
        $<TARGET_FILE:velquin_linux_desktop_bindings_desktop_tests>)
add_test(NAME wayland_bindings_gnome
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/gnome-session.sh --timeout 300 --
        $<TARGET_FILE:velquin_linux_desktop_bindings_desktop_tests>)
set_tests_properties(wayland_bindings_kwin wayland_bindings_gnome PROPERTIES
    LABELS "wayland;desktop")
