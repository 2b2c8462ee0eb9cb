#!/usr/bin/env bash
# velquin in a headless Wayland session (sway or KWin, with XWayland), as an unprivileged user:
# the local translation endpoint, a StatusNotifierWatcher, velquin, mousepad (GTK 3) and
# FeatherPad (Qt 5) native, gnome-text-editor (GTK 4) native and mousepad under XWayland, each
# showing a text; then wayland_checks.py with the compositor's own input.
# Usage: run-wayland-test.sh COMPOSITOR VELQUIN FAKE_INPUT VIRTUAL_POINTER CLIPBOARD_OWNER OUTPUT
# The programs and the test's scripts are copied to a folder the session's user can read (a
# build folder may lie where it cannot); screenshots of failures come back to OUTPUT.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
text="Hello world. Velquin translates the text under the pointer."

# inside COMPOSITOR BIN OUTPUT: in the session, as its user.
inside() {
    local compositor="$1" bin="$2" output="$3"
    DESKTOP_DIR="$WAYLAND_SESSION_DIR/desktop"
    DESKTOP_LOGS="$DESKTOP_DIR/logs"
    mkdir -p "$DESKTOP_LOGS"
    source "$here/../../../../scripts/desktop/lib.sh"
    trap stop_desktop EXIT
    export LANG=C.UTF-8 LC_ALL=C.UTF-8 GSETTINGS_BACKEND=memory PYTHONDONTWRITEBYTECODE=1
    export VELQUIN_FAKE_INPUT="$bin/velquin_fake_input"
    unset LANGUAGE
    if [ "$compositor" = sway ]; then
        desktop_spawn pointer "$bin/velquin_virtual_pointer"
        wait_until 15 "the pointer device" grep -qx ready "$DESKTOP_LOGS/pointer.log"
    fi
    desktop_start_endpoint 300
    desktop_start_watcher 300
    "$DESKTOP_PYTHON" "$here/wayland_checks.py" --wayland-only "$bin/velquin"
    start_velquin "$bin/velquin"
    local name
    for name in mousepad-wayland mousepad-xwayland featherpad gnome-text-editor; do
        printf '%s\n' "$text" >"$DESKTOP_DIR/$name.txt"
    done
    start_editor mousepad-wayland env GDK_BACKEND=wayland mousepad --disable-server \
        "$DESKTOP_DIR/mousepad-wayland.txt"
    start_editor featherpad env QT_QPA_PLATFORM=wayland featherpad --standalone \
        "$DESKTOP_DIR/featherpad.txt"
    start_editor gnome-text-editor env GDK_BACKEND=wayland gnome-text-editor --standalone \
        "$DESKTOP_DIR/gnome-text-editor.txt"
    start_editor mousepad-xwayland env GDK_BACKEND=x11 mousepad --disable-server \
        "$DESKTOP_DIR/mousepad-xwayland.txt"
    desktop_log "$compositor: velquin and the editors up after $SECONDS s"
    "$DESKTOP_PYTHON" "$here/wayland_checks.py" --velquin "$bin/velquin" \
        --pid "$(desktop_pid velquin)" --preferences "$XDG_CONFIG_HOME/velquin/preferences.json" \
        --log "$DESKTOP_LOGS/velquin.log" --endpoint-log "$DESKTOP_LOGS/endpoint.log" \
        --clipboard-owner "$bin/velquin-test-clipboard-owner" --output "$output" \
        --editor "mousepad (Wayland)=$(desktop_pid mousepad-wayland)" \
        --editor "FeatherPad (Wayland)=$(desktop_pid featherpad)" \
        --editor "gnome-text-editor (Wayland)=$(desktop_pid gnome-text-editor)" \
        --editor "mousepad (XWayland)=$(desktop_pid mousepad-xwayland)"
}

velquin_tray_ready() { "$DESKTOP_PYTHON" "$here/wayland_checks.py" --tray-ready "$1"; }

velquin_greets_or_shows() {
    velquin_tray_ready "$1" || xdotool search --onlyvisible --pid "$1"
}

# start_velquin BINARY: as lib.sh's desktop_start_velquin, but waiting for velquin's own tray
# icon, as others may show one (KDE's RemoteDesktop portal while a session of it runs).
start_velquin() {
    desktop_spawn velquin "$1"
    local pid
    pid="$(desktop_pid velquin)"
    wait_until 60 "velquin's welcome or tray icon" velquin_greets_or_shows "$pid"
    if ! velquin_tray_ready "$pid"; then
        desktop_answer_dialog "$pid"
        wait_until 60 "velquin's tray icon" velquin_tray_ready "$pid"
    fi
    # Start-up ends by taking the moment as the last Control press: a first press within 0.4 s
    # of it would start the gesture by itself.
    sleep 1
}

stop_desktop() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -f "$DESKTOP_LOGS/velquin.log" ]; then
        echo "== velquin's log"
        cat "$DESKTOP_LOGS/velquin.log"
    fi
    desktop_stop
}

editor_up() {
    "$DESKTOP_PYTHON" - "$1" <<'PYTHON'
import sys
import pyatspi
pid = int(sys.argv[1])
desktop = pyatspi.Registry.getDesktop(0)
sys.exit(not any(app is not None and app.get_process_id() == pid and app.childCount > 0
                 for app in desktop))
PYTHON
}

# start_editor NAME CMD...: up once it is on the accessibility bus with a window.
start_editor() {
    local name="$1"
    shift
    desktop_spawn "$name" "$@"
    # env execs the editor in place: the PID is the editor's.
    wait_until 60 "$name on the accessibility bus" editor_up "$(desktop_pid "$name")"
}

if [ "${1:-}" = "--inside" ]; then
    shift
    inside "$@"
    exit
fi

compositor="$1"
velquin="$2"
fake_input="$3"
virtual_pointer="$4"
owner="$5"
output="$6"
user="${VELQUIN_WAYLAND_USER:-velquin-wayland}"
mkdir -p "$output"
stage="$(mktemp -d "${TMPDIR:-/tmp}/velquin-wayland-test.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
tree="$here/../../../.."
mkdir -p "$stage/bin" "$stage/tree/scripts" "$stage/tree/tests/backends/linux" "$stage/output"
# velquin runs the programs built beside it (its clipboard keeper).
find "$(dirname "$velquin")" -maxdepth 1 -name 'velquin*' -type f -perm -u+x \
    -exec cp {} "$stage/bin/" \;
cp "$fake_input" "$virtual_pointer" "$owner" "$stage/bin/"
cp -r "$tree/scripts/desktop" "$stage/tree/scripts/"
cp -r "$here" "$tree/tests/backends/linux/e2e" "$stage/tree/tests/backends/linux/"
chmod -R a+rX "$stage"
if [ "$(id -u)" -eq 0 ]; then
    id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$user"
    chown "$user:" "$stage/output"
fi
staged="$stage/tree/tests/backends/linux/wayland"
extra=()
if [ "$compositor" = sway ]; then
    # One window at a time across the whole screen, so that each editor shows its whole line;
    # no key repeats, as a keyboard's keymap has none for modifiers, which wtype's marks as
    # repeating: a held Control would otherwise reach the applications again and again.
    printf 'workspace_layout tabbed\ninput type:keyboard repeat_rate 0\n' >"$stage/sway.config"
    extra=(--extra-config "$stage/sway.config")
fi
status=0
"$staged/wayland-session.sh" "$compositor" --user "$user" --timeout 600 "${extra[@]}" \
    --trust "$stage/bin/velquin_fake_input=org_kde_kwin_fake_input" \
    -- "$staged/run-wayland-test.sh" --inside "$compositor" "$stage/bin" "$stage/output" ||
    status=$?
cp -r "$stage/output/." "$output/" 2>/dev/null || true
exit "$status"
