#!/usr/bin/env bash
# Starts velquin on a throwaway desktop (Xvfb, openbox, private session and accessibility buses,
# a StatusNotifierWatcher, mousepad, a local translation endpoint) and runs desktop_checks.py.
# Usage: run-desktop-test.sh VELQUIN_BINARY OUTPUT_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
velquin="$1"
output="$2"
mkdir -p "$output"

source "$here/velquin-desktop.sh"
start_velquin_desktop "$velquin" "Hello world. Velquin translates the text under the pointer." --openbox
"$DESKTOP_PYTHON" "$here/desktop_checks.py" --pid "$(desktop_pid velquin)" \
    --preferences "$XDG_CONFIG_HOME/velquin/preferences.json" --output "$output"
