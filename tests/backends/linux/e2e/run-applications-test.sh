#!/usr/bin/env bash
# Starts velquin on a throwaway desktop under openbox (private session and accessibility buses, a
# StatusNotifierWatcher, the local translation endpoint) with mousepad, gedit, FeatherPad, xterm
# and Firefox, and runs application_checks.py's SUITE (capture or typing) in them.
# Usage: run-applications-test.sh VELQUIN_BINARY CLIPBOARD_OWNER_BINARY OUTPUT_FOLDER SUITE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
velquin="$1"
owner="$2"
output="$3"
suite="$4"
mkdir -p "$output"
text="Hello world. Velquin translates the text under the pointer."

source "$here/velquin-desktop.sh"
source "$here/../../../../scripts/desktop/applications.sh"
# Velquin before the other windows, so that its welcome is in front when answered.
start_velquin_desktop "$velquin" "$text" --openbox
desktop_start_applications "$text"
"$DESKTOP_PYTHON" "$here/application_checks.py" --suite "$suite" --pid "$(desktop_pid velquin)" \
    --preferences "$XDG_CONFIG_HOME/velquin/preferences.json" --log "$DESKTOP_LOGS/velquin.log" \
    --endpoint-log "$DESKTOP_LOGS/endpoint.log" --clipboard-owner "$owner" \
    --terminal-pid "$(desktop_pid xterm)" --terminal-recording "$DESKTOP_DIR/terminal-bytes" \
    --output "$output"
