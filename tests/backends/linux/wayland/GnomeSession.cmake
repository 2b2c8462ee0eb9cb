# Velquin in a headless GNOME Shell session on Wayland with Velquin's shell extension: native
# gedit, FeatherPad and gnome-text-editor and an XWayland mousepad, driven with mutter's own input.
# Alone, because the gesture's timing must not compete with a parallel test run; bounded.
add_test(NAME wayland_gnome_e2e
    COMMAND timeout 240 ${CMAKE_CURRENT_SOURCE_DIR}/run-gnome-test.sh $<TARGET_FILE:velquin>
        $<TARGET_FILE:velquin_clipboard_owner> ${CMAKE_CURRENT_BINARY_DIR}/gnome-output
        ${VELQUIN_SHELL_EXTENSION_DIR}/43/${VELQUIN_SHELL_EXTENSION_UUID})
set_tests_properties(wayland_gnome_e2e PROPERTIES
    LABELS "wayland;desktop" RUN_SERIAL TRUE TIMEOUT 260)

# The same without the extension, as GNOME runs until the user enables it: the capture is
# focus-driven and a native window's popover only within the screen.
add_test(NAME wayland_gnome_without_extension_e2e
    COMMAND timeout 200 ${CMAKE_CURRENT_SOURCE_DIR}/run-gnome-test.sh $<TARGET_FILE:velquin>
        $<TARGET_FILE:velquin_clipboard_owner>
        ${CMAKE_CURRENT_BINARY_DIR}/gnome-without-extension-output "" --without-extension)
set_tests_properties(wayland_gnome_without_extension_e2e PROPERTIES
    LABELS "wayland;desktop" RUN_SERIAL TRUE TIMEOUT 220)
