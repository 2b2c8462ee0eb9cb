#!/usr/bin/env bash
# The autostart entry that velquin writes, run from the unpacked package with its folder on PATH
# (as installed) and then from the build folder, on a throwaway desktop: the installed one names
# itself by name, so that upgrades keep the entry; the built one by its path.
# Usage: tests/packaging/check-autostart.sh BUILD_FOLDER BUILT_VELQUIN
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
built="$2"

# shellcheck source=scripts/desktop/lib.sh
source "$here/../../scripts/desktop/lib.sh"
# shellcheck source=tests/packaging/package-lib.sh
source "$here/package-lib.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
desktop_start
desktop_start_watcher 120
unpack_package "$build" "$DESKTOP_DIR"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
entry="$XDG_CONFIG_HOME/autostart/velquin.desktop"
item="Autostart when OS X starts"
tray() { "$DESKTOP_PYTHON" "$DESKTOP_HERE/tray_menu.py" "$@"; }
# The item carries a check mark only while it is on.
autostart_on() { tray show | grep -qF "[x] $item"; }
exec_line() { grep '^Exec=' "$entry" 2>/dev/null || echo "(no entry)"; }

echo "== installed: the first launch adds the login item"
PATH="$root/usr/bin:$PATH" desktop_start_velquin "$root/usr/bin/velquin"
[ "$(exec_line)" = "Exec=velquin" ] || fail "the installed velquin's entry reads $(exec_line)"
desktop-file-validate "$entry" || fail "desktop-file-validate on the autostart entry"
autostart_on || fail "the menu does not show autostart on: $(tray show)"

echo "== installed: unticking removes the entry, ticking writes it again"
tray click "$item"
wait_until 10 "the entry to go" test ! -e "$entry" || fail "the entry stayed after unticking"
tray click "$item"
wait_until 10 "the entry to come back" test -e "$entry" || fail "no entry after ticking"
[ "$(exec_line)" = "Exec=velquin" ] || fail "the entry written again reads $(exec_line)"
desktop_end velquin

echo "== built: the installed one's entry does not start this one"
desktop_start_velquin "$built"
! autostart_on || fail "the built velquin shows autostart on: $(tray show)"
tray click "$item"
wait_until 10 "the entry naming the built velquin" grep -qxF "Exec=\"$built\"" "$entry" ||
    fail "the built velquin's entry reads $(exec_line)"
autostart_on || fail "the menu does not show autostart on: $(tray show)"
desktop_end velquin

if [ "$failures" -ne 0 ]; then
    echo "== velquin's log"
    cat "$DESKTOP_LOGS/velquin.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "The autostart entries passed every check"
