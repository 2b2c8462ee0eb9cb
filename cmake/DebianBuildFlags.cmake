# A Release build is what the Debian package is made from: it gets the hardening flags Debian
# builds its own packages with (stack protector, fortified functions, full RELRO with BIND_NOW),
# as dpkg-buildflags gives them. CPack does not ask dpkg-buildflags itself.
find_program(VELQUIN_DPKG_BUILDFLAGS dpkg-buildflags)
set(defaultHardening OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND VELQUIN_DPKG_BUILDFLAGS AND VELQUIN_SANITIZE STREQUAL "")
    set(defaultHardening ON)
endif()
option(VELQUIN_DEBIAN_BUILD_FLAGS "Add Debian's hardening flags from dpkg-buildflags"
    ${defaultHardening})

if(VELQUIN_DEBIAN_BUILD_FLAGS)
    if(NOT VELQUIN_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "VELQUIN_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (package dpkg-dev)")
    endif()
    # The build type chooses optimisation and debug information; Debian's -g -O2 would only undo
    # it. Run in the source folder, so that its file prefix map makes paths in the binaries
    # relative to the sources.
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${VELQUIN_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        set(debian${kind} "${flags}")
    endforeach()
    # The build folder's path must not reach the binaries either, so that a package built in
    # another folder is the same.
    string(APPEND CMAKE_CXX_FLAGS
        " ${debianCPPFLAGS} ${debianCXXFLAGS} -ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debianLDFLAGS}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debianLDFLAGS}")
endif()
