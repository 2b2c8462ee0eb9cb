#!/usr/bin/env bash
# Prints how fast the gesture is in headless Wayland sessions: sway, KWin and GNOME Shell (with
# Velquin's extension), each with the local translation endpoint, velquin and a native mousepad
# (GTK 3) with a word selected, the gesture walked with the compositor's own input as the
# desktop tests send it. Per compositor, median and range, the first gesture after the editor
# started (cold) apart from the later ones (element known): second Control press to velquin
# hearing the gesture, to the endpoint receiving the translation request, and to the popover
# shown; velquin's own capture time per gesture. bench/wayland_gesture_figures.py says what each
# figure spans. Figures only; nothing is asserted about speed.
# Run as root; the sessions run as an unprivileged user, pinned to the cores the caller is, e.g.:
#   taskset -c 4-14 bench/wayland-gesture-figures.sh build 10 vq-bench
# Usage: bench/wayland-gesture-figures.sh [build-folder] [gestures] [session-user]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
text="Hello world. Velquin translates the text under the pointer."

# start_editor: a native mousepad showing the text, up once it is on the accessibility bus.
start_editor() {
    printf '%s\n' "$text" >"$DESKTOP_DIR/sample.txt"
    GDK_BACKEND=wayland desktop_spawn mousepad mousepad --disable-server "$DESKTOP_DIR/sample.txt"
    wait_until 60 "mousepad on the accessibility bus" "$DESKTOP_PYTHON" -c \
        'import sys, pyatspi
sys.exit(not any(app is not None and app.get_process_id() == int(sys.argv[1]) and app.childCount
                 for app in pyatspi.Registry.getDesktop(0)))' "$(desktop_pid mousepad)"
}

velquin_tray_ready() { "$DESKTOP_PYTHON" "$tests/wayland_checks.py" --tray-ready "$1"; }

velquin_greets_or_shows() { velquin_tray_ready "$1" || xdotool search --onlyvisible --pid "$1"; }

# measure BIN TITLE: in a session, as its user: velquin, then the editor, then the figures.
measure() {
    local bin="$1" title="$2"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8 GSETTINGS_BACKEND=memory PYTHONDONTWRITEBYTECODE=1
    export VELQUIN_FAKE_INPUT="$bin/velquin_fake_input" VELQUIN_CAPTURE_STATS=1
    unset LANGUAGE
    desktop_start_endpoint 600
    desktop_start_watcher 600
    desktop_spawn velquin "$bin/velquin"
    local pid
    pid="$(desktop_pid velquin)"
    wait_until 60 "velquin's welcome or tray icon" velquin_greets_or_shows "$pid"
    if ! velquin_tray_ready "$pid"; then
        desktop_answer_dialog "$pid"
        wait_until 60 "velquin's tray icon" velquin_tray_ready "$pid"
    fi
    start_editor
    echo "== $title ($(nproc) cores)"
    "$DESKTOP_PYTHON" "$here/wayland_gesture_figures.py" --velquin-pid "$pid" \
        --editor-pid "$(desktop_pid mousepad)" --log "$DESKTOP_LOGS/velquin.log" \
        --endpoint-log "$DESKTOP_LOGS/endpoint.log" --gestures "$gestures"
}

if [ "${1:-}" = "--inside" ]; then
    gestures="$4"
    tests="$here/../tests/backends/linux/wayland"
    if [ "$2" = gnome ]; then
        export DESKTOP_DIR="$GNOME_SESSION_DIR" DESKTOP_LOGS="$GNOME_SESSION_DIR/logs"
        export DESKTOP_KEEP=yes # the session's folder, which it removes itself
        source "$here/../scripts/desktop/lib.sh"
        measure "$3" "GNOME Shell 43 with Velquin's extension"
        exit
    fi
    export DESKTOP_DIR="$WAYLAND_SESSION_DIR/desktop"
    export DESKTOP_LOGS="$DESKTOP_DIR/logs"
    mkdir -p "$DESKTOP_LOGS"
    source "$here/../scripts/desktop/lib.sh"
    trap desktop_stop EXIT
    if [ "$2" = sway ]; then
        # sway's seat has no pointer without a device.
        desktop_spawn pointer "$3/velquin_virtual_pointer"
        wait_until 15 "the pointer device" grep -qx ready "$DESKTOP_LOGS/pointer.log"
        measure "$3" "sway"
    else
        measure "$3" "KWin"
    fi
    exit
fi

build="$(cd "${1:-build}" && pwd)"
gestures="${2:-10}"
user="${3:-vq-bench}"
tree="$here/.."
# The session's user may not read the build folder or the tree: what runs goes where it can.
stage="$(mktemp -d "${TMPDIR:-/tmp}/velquin-gesture-figures.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/bin" "$stage/tree/scripts" "$stage/tree/tests/backends/linux" "$stage/tree/bench"
# velquin runs the programs built beside it (its clipboard keeper).
find "$build/src/main" -maxdepth 1 -name 'velquin*' -type f -perm -u+x -exec cp {} "$stage/bin/" \;
cp "$build/tests/backends/linux/wayland/velquin_fake_input" \
    "$build/tests/backends/linux/wayland/velquin_virtual_pointer" "$stage/bin/"
cp -r "$tree/scripts/desktop" "$stage/tree/scripts/"
cp -r "$tree/tests/backends/linux/wayland" "$tree/tests/backends/linux/e2e" \
    "$stage/tree/tests/backends/linux/"
cp "$here/wayland-gesture-figures.sh" "$here/wayland_gesture_figures.py" "$stage/tree/bench/"
chmod -R a+rX "$stage"
staged="$stage/tree/tests/backends/linux/wayland"
self="$stage/tree/bench/wayland-gesture-figures.sh"
cores="$(taskset -pc $$ | sed 's/.*: //')"
echo "Wayland gesture figures, $(date -u +%Y-%m-%dT%H:%MZ), cores $cores"
# As the desktop tests: one window at a time across the screen, no key repeats.
printf 'workspace_layout tabbed\ninput type:keyboard repeat_rate 0\n' >"$stage/sway.config"
"$staged/wayland-session.sh" sway --user "$user" --timeout 300 --extra-config "$stage/sway.config" \
    -- "$self" --inside sway "$stage/bin" "$gestures" 2>/dev/null || echo "(sway: failed, $?)"
"$staged/wayland-session.sh" kwin --user "$user" --timeout 300 \
    --trust "$stage/bin/velquin_fake_input=org_kde_kwin_fake_input" \
    -- "$self" --inside kwin "$stage/bin" "$gestures" 2>/dev/null || echo "(KWin: failed, $?)"
"$staged/gnome-session.sh" --user "$user" --timeout 300 \
    --extension "$build/gnome-shell/43/velquin-windows@velquin.org" \
    -- "$self" --inside gnome "$stage/bin" "$gestures" 2>/dev/null || echo "(GNOME: failed, $?)"
