#!/usr/bin/env bash
# Starts velquin on a throwaway desktop (Xvfb, openbox, private session and accessibility buses,
# a StatusNotifierWatcher, mousepad, a local translation endpoint) and runs capture_checks.py.
# Usage: run-capture-test.sh VELQUIN_BINARY CLIPBOARD_OWNER_BINARY OUTPUT_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
velquin="$1"
owner="$2"
output="$3"
mkdir -p "$output"

source "$here/../../../scripts/desktop/lib.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
desktop_start --openbox
# On failure velquin's own account comes first, then the desktop goes.
on_exit() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -f "$DESKTOP_LOGS/velquin.log" ]; then
        echo "== velquin's whole log"
        cat "$DESKTOP_LOGS/velquin.log"
    fi
    desktop_stop
}
trap on_exit EXIT
desktop_start_endpoint 300
desktop_start_watcher 300
printf 'Hello world. Velquin translates the text under the pointer.\n' >"$DESKTOP_DIR/sample.txt"
desktop_start_editor "$DESKTOP_DIR/sample.txt"
desktop_start_velquin "$velquin"
"$DESKTOP_PYTHON" "$here/capture_checks.py" --pid "$(desktop_pid velquin)" \
    --preferences "$XDG_CONFIG_HOME/velquin/preferences.json" --log "$DESKTOP_LOGS/velquin.log" \
    --clipboard-owner "$owner" --output "$output"
