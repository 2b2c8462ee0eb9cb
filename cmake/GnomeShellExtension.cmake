# Velquin's GNOME Shell extension, which tells it the pointer and the windows, in the two formats
# GNOME Shell loads: 43 and 44's, and the module format of 45 and later. Both are written into
# the build folder from one scene.js, each in <format>/<uuid>/, where velquin and the tests find
# them; the package carries both and velquin installs the one the running shell loads.
set(VELQUIN_SHELL_EXTENSION_UUID velquin-windows@velquin.org)
set(VELQUIN_SHELL_EXTENSION_DIR ${PROJECT_BINARY_DIR}/gnome-shell)

set(source ${PROJECT_SOURCE_DIR}/data/gnome-shell)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${source}/scene.js)
file(READ ${source}/scene.js VELQUIN_SHELL_SCENE)
foreach(format 43 45)
    if(format STREQUAL 43)
        set(VELQUIN_SHELL_VERSIONS "\"43\", \"44\"")
    else()
        set(VELQUIN_SHELL_VERSIONS "\"45\", \"46\", \"47\", \"48\"")
    endif()
    set(folder ${VELQUIN_SHELL_EXTENSION_DIR}/${format}/${VELQUIN_SHELL_EXTENSION_UUID})
    configure_file(${source}/extension-${format}.js.in ${folder}/extension.js @ONLY)
    configure_file(${source}/metadata.json.in ${folder}/metadata.json @ONLY)
endforeach()
