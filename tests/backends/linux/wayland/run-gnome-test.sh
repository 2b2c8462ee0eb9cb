#!/usr/bin/env bash
# The GNOME desktop test: velquin in a headless GNOME Shell 43 session on Wayland
# (gnome-session.sh) with the local translation endpoint and a StatusNotifierWatcher, native gedit
# (GTK 3), FeatherPad (Qt 5 on Wayland) and gnome-text-editor (GTK 4), and mousepad under
# XWayland, each showing a text; runs gnome_checks.py there with mutter's own input.
# Usage (as root): run-gnome-test.sh VELQUIN_BINARY CLIPBOARD_OWNER_BINARY OUTPUT_FOLDER
#                                    [GNOME_SHELL_EXTENSION_FOLDER [gnome_checks.py's OPTIONS]]
# e.g. the typing panel's checks alone, by hand: ... EXTENSION --only 'German|typing panel'.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
text="Hello world. Velquin translates the text under the pointer."

in_session() {
    local velquin="$1" owner="$2" output="$3"
    shift 3
    export DESKTOP_DIR="$GNOME_SESSION_DIR" DESKTOP_LOGS="$GNOME_SESSION_DIR/logs"
    source "$here/../../../../scripts/desktop/lib.sh"
    # The session ends what is started here; the folder is the session's.
    export DESKTOP_KEEP=yes
    trap 'status=$?; [ "$status" -eq 0 ] || cat "$DESKTOP_LOGS/velquin.log"' EXIT
    desktop_start_endpoint 300
    desktop_start_watcher 300
    printf '%s\n' "$text" >"$HOME/sample.txt"
    desktop_spawn gedit gedit "$HOME/sample.txt"
    QT_QPA_PLATFORM=wayland desktop_spawn featherpad featherpad "$HOME/sample.txt"
    desktop_spawn gnome-text-editor gnome-text-editor --standalone "$HOME/sample.txt"
    GDK_BACKEND=x11 desktop_spawn mousepad mousepad --disable-server "$HOME/sample.txt"
    local name
    for name in gedit FeatherPad gnome-text-editor mousepad; do
        wait_until 60 "$name on the accessibility bus" "$DESKTOP_PYTHON" -c \
            'import sys, pyatspi
sys.exit(not any(app is not None and app.name == sys.argv[1]
                 for app in pyatspi.Registry.getDesktop(0)))' "$name"
    done
    desktop_start_velquin "$velquin"
    "$DESKTOP_PYTHON" "$here/gnome_checks.py" --velquin "$velquin" --pid "$(desktop_pid velquin)" \
        --preferences "$XDG_CONFIG_HOME/velquin/preferences.json" \
        --log "$DESKTOP_LOGS/velquin.log" --endpoint-log "$DESKTOP_LOGS/endpoint.log" \
        --clipboard-owner "$owner" --output "$output" "$@"
}

if [ "${1:-}" = "--in-session" ]; then
    shift
    in_session "$@"
    exit
fi
[ "$#" -ge 3 ] || { sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
user=velquin-gnome
mkdir -p "$3"
id "$user" >/dev/null 2>&1 || useradd --create-home "$user"
chown "$user:" "$3"
extension=()
[ -z "${4:-}" ] || extension=(--extension "$4")
"$here/gnome-session.sh" --user "$user" --timeout 200 "${extension[@]+"${extension[@]}"}" -- \
    "$here/run-gnome-test.sh" --in-session "$(realpath "$1")" "$(realpath "$2")" \
    "$(realpath "$3")" "${@:5}"
