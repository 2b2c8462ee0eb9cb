# shellcheck shell=bash
# Sourced by the desktop tests: velquin on a throwaway desktop (Xvfb, private session and
# accessibility buses, a StatusNotifierWatcher, mousepad showing a text, the local translation
# endpoint). On failure velquin's own account is printed before the desktop goes.
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../../../scripts/desktop/lib.sh"

stop_velquin_desktop() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -f "$DESKTOP_LOGS/velquin.log" ]; then
        echo "== velquin's log"
        cat "$DESKTOP_LOGS/velquin.log"
    fi
    desktop_stop
}

# start_velquin_desktop VELQUIN_BINARY TEXT [--openbox]
start_velquin_desktop() {
    local velquin="$1" text="$2"
    shift 2
    # English as the system language, so that choosing German and French moves both check marks.
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset LANGUAGE
    desktop_start "$@"
    trap stop_velquin_desktop EXIT
    desktop_start_endpoint 300
    desktop_start_watcher 300
    printf '%s\n' "$text" >"$DESKTOP_DIR/sample.txt"
    desktop_start_editor "$DESKTOP_DIR/sample.txt"
    desktop_start_velquin "$velquin"
}
