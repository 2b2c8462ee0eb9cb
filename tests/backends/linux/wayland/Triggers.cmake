# The compositor's trigger reaching the running Velquin: sway's bindsym running velquin
# --translate, KWin's modifier-only shortcut calling its Translate method.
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
set_tests_properties(wayland_trigger_sway wayland_trigger_kwin PROPERTIES
    LABELS "wayland;desktop")
