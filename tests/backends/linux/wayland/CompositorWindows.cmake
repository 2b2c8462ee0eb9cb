# The compositor's windows and pointer: replies read and refused, the source chosen.
velquin_add_test(velquin_linux_wayland_windows_tests
    SOURCES CompositorChoiceTests.cpp CompositorPointerLocationTests.cpp
        CompositorSceneJsonTests.cpp KWinWindowsScriptTests.cpp SwayIpcTests.cpp SwayTreeTests.cpp
    LIBRARIES velquin_linux_wayland
)
