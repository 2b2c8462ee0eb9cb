#!/usr/bin/env bash
# The autostart entry that velquin writes, run from the unpacked package with its folder on PATH
# (as installed) and then from the build folder, on a throwaway desktop: the installed one names
# itself by name, so that upgrades keep the entry; the built one by its path. Then README's order,
# the built copy's entry first: the installed copy asks to start at login in its place, and a
# "no" is kept.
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
item="Start Velquin at login"
tray() { "$DESKTOP_PYTHON" "$DESKTOP_HERE/tray_menu.py" "$@"; }
# The item is checkable, and carries a check mark, only while it is on. The menu can lag behind a
# start or a click for a while on a loaded machine: each state is waited for.
ticked() { tray show | grep -qF "[x] $item"; }
unticked() { tray show | grep -F "$item" | grep -qvF "[x] $item"; }
autostart_on() { wait_until 30 "the item ticked" ticked; }
autostart_off() { wait_until 30 "the item unticked" unticked; }
exec_line() { grep '^Exec=' "$entry" 2>/dev/null || echo "(no entry)"; }

question_title="Start this copy of Velquin at login?"
# The texts velquin shows in its windows, over the accessibility bus.
shown_texts() {
    "$DESKTOP_PYTHON" -c 'import sys; sys.path.insert(0, sys.argv[1]); import gesture
print(" | ".join(gesture.labels(int(sys.argv[2]))))' "$DESKTOP_HERE" "$(desktop_pid velquin)"
}
asks() { shown_texts | grep -qF "$question_title"; }
# start_asked KEY BINARY: velquin (not on its first launch), up to its question about the login
# item, which must name where the entry's copy is ($expected_in_question); answered with KEY.
start_asked() {
    desktop_spawn velquin "$2"
    if ! wait_until 60 "velquin's question" asks; then
        fail "no question about the login item; velquin shows: $(shown_texts)"
    elif ! shown_texts | grep -qF "$expected_in_question"; then
        fail "the question does not name $expected_in_question: $(shown_texts)"
    fi
    local window
    window="$(xdotool search --onlyvisible --pid "$(desktop_pid velquin)" | head -n 1)" || true
    if [ -z "$window" ]; then
        fail "velquin shows no window to answer"
        return
    fi
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key "$1"
    wait_until 60 "velquin's tray icon" desktop_tray_ready || fail "no tray icon after answering"
}
# start_unasked BINARY: velquin up to its tray icon, which must come with no question before it.
start_unasked() {
    desktop_spawn velquin "$1"
    wait_until 60 "velquin's tray icon or a window" desktop_velquin_greets_or_shows \
        "$(desktop_pid velquin)" || true
    ! asks || fail "velquin asks about the login item: $(shown_texts)"
    desktop_tray_ready || fail "no tray icon: velquin shows $(shown_texts)"
}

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

echo "== built: the installed one's entry does not start this one, nor is it offered to"
# The package is installed by now: its velquin is on the PATH of everything started.
PATH="$root/usr/bin:$PATH" start_unasked "$built"
autostart_off || fail "the built velquin shows autostart on: $(tray show)"
tray click "$item"
wait_until 10 "the entry naming the built velquin" grep -qxF "Exec=\"$built\"" "$entry" ||
    fail "the built velquin's entry reads $(exec_line)"
autostart_on || fail "the menu does not show autostart on: $(tray show)"
desktop_end velquin

echo "== installed after the built one: it asks to start at login instead; yes points the entry at it"
expected_in_question="$built"
PATH="$root/usr/bin:$PATH" start_asked Return "$root/usr/bin/velquin"
[ "$(exec_line)" = "Exec=velquin" ] || fail "after yes the entry reads $(exec_line)"
autostart_on || fail "after yes the menu does not show autostart on: $(tray show)"
desktop_end velquin

echo "== installed, the entry's copy gone: no keeps the entry, and is not asked again"
gone="$DESKTOP_DIR/gone/velquin"
printf '[Desktop Entry]\nType=Application\nName=Velquin\nExec="%s"\n' "$gone" >"$entry"
expected_in_question="$gone"
PATH="$root/usr/bin:$PATH" start_asked Escape "$root/usr/bin/velquin"
[ "$(exec_line)" = "Exec=\"$gone\"" ] || fail "after no the entry reads $(exec_line)"
autostart_off || fail "after no the menu shows autostart on: $(tray show)"
desktop_end velquin
PATH="$root/usr/bin:$PATH" start_unasked "$root/usr/bin/velquin"
[ "$(exec_line)" = "Exec=\"$gone\"" ] || fail "the next start changed the entry: $(exec_line)"
desktop_end velquin

if [ "$failures" -ne 0 ]; then
    echo "== velquin's log"
    cat "$DESKTOP_LOGS/velquin.log"
    echo "$failures check(s) failed"
    exit 1
fi
echo "The autostart entries passed every check"
