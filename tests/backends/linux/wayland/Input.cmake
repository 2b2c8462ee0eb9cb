# The sway and KWin desktop tests, and the input the compositors themselves deliver for them:
# KWin's fake input (its protocol from Debian's plasma-wayland-protocols) and a pointer device
# for headless sway (its protocol in protocols/).
enable_language(C) # wayland-scanner writes the protocols' client code in C
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
find_package(PlasmaWaylandProtocols REQUIRED)

# velquin_wayland_input_tool(TARGET SOURCE PROTOCOL_XML): TARGET built from SOURCE with the
# client code of PROTOCOL_XML, whose header SOURCE includes as <name>-client-protocol.h.
function(velquin_wayland_input_tool target source protocol)
    get_filename_component(name ${protocol} NAME_WE)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}-protocol)
    add_custom_command(OUTPUT ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${WAYLAND_SCANNER} client-header ${protocol} ${folder}/${name}-client-protocol.h
        COMMAND ${WAYLAND_SCANNER} private-code ${protocol} ${folder}/${name}-protocol.c
        DEPENDS ${protocol} VERBATIM)
    add_executable(${target} ${source} ${folder}/${name}-client-protocol.h
        ${folder}/${name}-protocol.c)
    target_include_directories(${target} PRIVATE ${folder})
    target_link_libraries(${target} PRIVATE PkgConfig::WAYLAND_CLIENT)
endfunction()

velquin_wayland_input_tool(velquin_fake_input FakeInputMain.cpp
    ${PLASMA_WAYLAND_PROTOCOLS_DIR}/fake-input.xml)
velquin_wayland_input_tool(velquin_virtual_pointer VirtualPointerMain.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/protocols/wlr-virtual-pointer-unstable-v1.xml)

# velquin in headless sway and KWin sessions with XWayland, as an unprivileged user, with native
# GTK 3, Qt 5 and GTK 4 editors and an XWayland one. Alone, because the gesture's timing must not
# compete with a full parallel test run; bounded as a whole by timeout.
foreach(compositor sway kwin)
    add_test(NAME velquin_wayland_${compositor}_e2e
        COMMAND timeout 200 ${CMAKE_CURRENT_SOURCE_DIR}/run-wayland-test.sh ${compositor}
            $<TARGET_FILE:velquin> $<TARGET_FILE:velquin_fake_input>
            $<TARGET_FILE:velquin_virtual_pointer> $<TARGET_FILE:velquin-test-clipboard-owner>
            ${CMAKE_CURRENT_BINARY_DIR}/screenshots)
    set_tests_properties(velquin_wayland_${compositor}_e2e PROPERTIES
        LABELS "wayland;desktop" RUN_SERIAL TRUE TIMEOUT 220)
endforeach()
