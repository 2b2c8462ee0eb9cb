#!/usr/bin/env bash
# Starts velquin on a throwaway desktop under openbox (private session and accessibility buses, a
# StatusNotifierWatcher, the local translation endpoint) with Firefox showing a contenteditable
# area and Chromium a text area, each started once, and runs browser_checks.py in them.
# Usage: run-browsers-test.sh VELQUIN_BINARY CLIPBOARD_OWNER_BINARY OUTPUT_FOLDER [PASTES]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
velquin="$1"
owner="$2"
output="$3"
pastes="${4:-10}"
mkdir -p "$output"
text="Hello world. Velquin translates the text under the pointer."

source "$here/velquin-desktop.sh"
source "$here/../../../../scripts/desktop/applications.sh"
# Each capture writes how many accessibility requests it made and how long it took: the first
# over Chromium includes asking for its pages.
export VELQUIN_CAPTURE_STATS=1
start_velquin_desktop "$velquin" "$text" --openbox
printf '<!doctype html><title>Velquin editable page</title>\n' >"$DESKTOP_DIR/editable.html"
printf '<div contenteditable="true" style="font-size: 20px">%s</div>\n' "$text" \
    >>"$DESKTOP_DIR/editable.html"
desktop_start_firefox "$text" "$DESKTOP_DIR/editable.html"
# Last, so that its page is in front: Chromium gives no contents of a hidden page.
desktop_start_chromium "$text" world
"$DESKTOP_PYTHON" "$here/browser_checks.py" --pid "$(desktop_pid velquin)" \
    --preferences "$XDG_CONFIG_HOME/velquin/preferences.json" --log "$DESKTOP_LOGS/velquin.log" \
    --endpoint-log "$DESKTOP_LOGS/endpoint.log" --clipboard-owner "$owner" \
    --output "$output" --pastes "$pastes"
