#!/usr/bin/env bash
# Starts velquin on a throwaway desktop under openbox (private session and accessibility buses, a
# StatusNotifierWatcher, the local translation endpoint) with gnome-text-editor (GTK 4), KWrite
# (KTextEditor, Qt 5) and GNOME Terminal (VTE), each once, and runs gnome_kde_checks.py in them.
# Usage: run-gnome-kde-test.sh VELQUIN_BINARY CLIPBOARD_OWNER_BINARY OUTPUT_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
velquin="$1"
owner="$2"
output="$3"
mkdir -p "$output"
text="Hello world. Velquin translates the text under the pointer."

source "$here/velquin-desktop.sh"
source "$here/../../../../scripts/desktop/applications.sh"
source "$here/../../../../scripts/desktop/gnome-kde-applications.sh"
start_velquin_desktop "$velquin" "$text" --openbox
desktop_start_gnome_kde_applications "$text"
"$DESKTOP_PYTHON" "$here/gnome_kde_checks.py" --suite capture --pid "$(desktop_pid velquin)" \
    --preferences "$XDG_CONFIG_HOME/velquin/preferences.json" --log "$DESKTOP_LOGS/velquin.log" \
    --endpoint-log "$DESKTOP_LOGS/endpoint.log" --clipboard-owner "$owner" \
    --terminal-pid "$(desktop_pid gnome-terminal)" \
    --terminal-recording "$DESKTOP_DIR/terminal-bytes" --output "$output"
