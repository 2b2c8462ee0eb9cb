#!/usr/bin/env bash
# Prints velquin's capture figures on a throwaway desktop under openbox with mousepad, gedit,
# FeatherPad, xterm, Firefox, Chromium, gnome-text-editor, KWrite and the local translation
# endpoint, over a word selected in
# each (first over Chromium's page, which velquin asks onto the bus at that gesture),
# with a line of text and then with a 2.5 MB image on the clipboard, and in mousepad over a 1 KB
# and a 5 MB document: the capture time (hit test, reading the selection and what it needs),
# gesture to popover and gesture to translation, median and range over the gestures, and the
# accessibility requests per capture. Figures only; nothing is asserted about speed.
# Usage: bench/capture-figures.sh [build-folder] [gestures]   (takes about two minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
rounds="${2:-10}"
cmake --build "$build" --target velquin velquin_clipboard_owner
text="Hello world. Velquin translates the text under the pointer."

source scripts/desktop/lib.sh
source scripts/desktop/applications.sh
source scripts/desktop/gnome-kde-applications.sh
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
desktop_start --openbox
desktop_start_endpoint 900
desktop_start_watcher 900
printf '%s\n' "$text" >"$DESKTOP_DIR/sample.txt"
desktop_start_editor "$DESKTOP_DIR/sample.txt"
# Each capture then writes how many accessibility requests it made.
export VELQUIN_CAPTURE_STATS=1
desktop_start_velquin "$build/src/main/velquin"
desktop_start_applications "$text"
desktop_start_gnome_kde_editors "$text"
# Last, so that its page is in front for the first gesture.
desktop_start_chromium "$text" world

echo "capture figures, $(nproc) cores, $(date -u +%Y-%m-%dT%H:%MZ)"
timeout 600 "$DESKTOP_PYTHON" scripts/desktop/capture_figures.py --pid "$(desktop_pid velquin)" \
    --log "$DESKTOP_LOGS/velquin.log" --rounds "$rounds" \
    --clipboard-owner "$build/tests/backends/linux/qt/velquin_clipboard_owner" \
    --terminal-pid "$(desktop_pid xterm)" --text "$text"
