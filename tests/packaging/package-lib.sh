# shellcheck shell=bash
# Sourced by the package tests.
# unpack_deb DEB WORK_FOLDER: unpacks DEB into WORK_FOLDER/root; sets $deb and $root.
unpack_deb() {
    deb="$1"
    root="$2/root"
    dpkg-deb -x "$deb" "$root"
}

# unpack_package BUILD_FOLDER WORK_FOLDER: makes the Debian package with cpack into
# WORK_FOLDER/out and unpacks it as unpack_deb does.
unpack_package() {
    local build="$1" work="$2"
    (cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
        { cat "$work/cpack.log"; echo "FAIL: cpack"; return 1; }
    local debs=("$work"/out/*.deb)
    [ "${#debs[@]}" -eq 1 ] || { echo "FAIL: cpack made ${#debs[@]} packages"; return 1; }
    unpack_deb "${debs[0]}" "$work"
}
