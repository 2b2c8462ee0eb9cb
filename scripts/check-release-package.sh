#!/usr/bin/env bash
# Runs README's Install section as a user types it (a Release build, the package made with
# cpack, installed with apt), checks the package (tests/packaging/check-package.sh) and the
# installed velquin, builds the package once more in another folder and compares the two byte
# for byte, then runs README's uninstall and home-folder install. Run by CI; needs root or sudo.
# Usage: scripts/check-release-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build package-checks
version="$(sed -n 's/^project(Velquin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
work="$(mktemp -d "${TMPDIR:-/tmp}/velquin-release.XXXXXX")"
installed=""
cleanup() {
    if [ -n "$installed" ]; then
        run_as_root apt-get remove -y -qq velquin >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

run_as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
# A root shell without sudo runs README's `sudo` lines as they are.
prelude=""
if [ "$(id -u)" -eq 0 ] && ! command -v sudo >/dev/null; then
    prelude='sudo() { "$@"; }'
fi

# The first shell block after a heading of README.
readme_block() {
    awk -v heading="$1" '
        $0 == heading { inside = 1; next }
        inside && /^```sh$/ { block = 1; next }
        block && /^```$/ { exit }
        block { print }' README.md
}
install_commands="$(readme_block '## Install')"
[ -n "$install_commands" ] || { echo "FAIL: README has no Install commands"; exit 1; }
folder="$(sed -n 's/.*cmake -S \. -B \([^ ]*\) .*/\1/p' <<<"$install_commands" | head -1)"
[ -n "$folder" ] || { echo "FAIL: README's Install commands make no build folder"; exit 1; }

echo "== README's Install section, in a new $folder"
rm -rf "$folder"
echo "$install_commands"
DEBIAN_FRONTEND=noninteractive bash -euo pipefail -c "$prelude"$'\n'"$install_commands" \
    2>&1 | tee "$work/install.log"
installed=yes
debs=("$folder"/velquin_*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "FAIL: $folder holds ${#debs[@]} packages"; exit 1; }
deb="${debs[0]}"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# Warnings that the user's build shows: GCC is right about them, or they are silenced where
# it is not.
! grep -E 'warning:' "$work/install.log" || fail "the Release build warns"

tests/packaging/check-package.sh "$deb" "$version" || fail "the package's checks"

echo "== the installed velquin"
[ "$(/usr/bin/velquin --version)" = "velquin $version" ] || fail "the installed velquin --version"
man -w velquin >/dev/null || fail "man velquin finds no page"

echo "== built again in another folder: the same bytes"
again="$work/again"
cmake -S . -B "$again" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELQUIN_BUILD_TESTS=OFF \
    -DVELQUIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$again" >/dev/null
(cd "$again" && cpack -G DEB >/dev/null)
second=("$again"/velquin_*.deb)
if cmp -s "$deb" "${second[0]}"; then
    echo "identical: $(sha256sum <"$deb")"
else
    fail "two builds of one commit differ"
    mkdir "$work/first" "$work/second"
    dpkg-deb -R "$deb" "$work/first"
    dpkg-deb -R "${second[0]}" "$work/second"
    diff -r "$work/first" "$work/second" || true
fi

echo "== README's uninstall, and its install without a package"
uninstall="$(grep -o '`sudo apt remove velquin`' README.md | tr -d '`')"
[ -n "$uninstall" ] || fail "README names no uninstall command"
bash -euo pipefail -c "$prelude"$'\n'"$uninstall -y -qq" && installed=""
[ ! -e /usr/bin/velquin ] || fail "velquin is still installed after $uninstall"
home_install="$(grep -o '`cmake --install [^`]*`' README.md | tr -d '`')"
[ -n "$home_install" ] || fail "README names no install without a package"
HOME="$work/home" bash -euo pipefail -c "$home_install" >/dev/null
[ "$("$work/home/.local/bin/velquin" --version)" = "velquin $version" ] ||
    fail "velquin installed by '$home_install' does not start"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The Release package passed every check"
