#!/usr/bin/env bash
# Prints velquin's capture figures on a throwaway desktop with mousepad and the local translation
# endpoint, over a word selected in mousepad: the capture time (hit test, Copy press, wait, read,
# restore) and the gesture-to-translation time, median and range over the gestures.
# Usage: bench/capture-figures.sh [build-folder] [gestures]   (takes about a minute)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
rounds="${2:-10}"
cmake --build "$build" --target velquin

source scripts/desktop/lib.sh
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
desktop_start --openbox
desktop_start_endpoint 600
desktop_start_watcher 600
printf 'Hello world. Velquin translates the text under the pointer.\n' >"$DESKTOP_DIR/sample.txt"
desktop_start_editor "$DESKTOP_DIR/sample.txt"
desktop_start_velquin "$build/src/main/velquin"

echo "capture figures, $(nproc) cores, $(date -u +%Y-%m-%dT%H:%MZ)"
timeout 300 "$DESKTOP_PYTHON" scripts/desktop/capture_figures.py --pid "$(desktop_pid velquin)" \
    --log "$DESKTOP_LOGS/velquin.log" --rounds "$rounds"
