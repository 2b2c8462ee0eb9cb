#!/usr/bin/env bash
# Prints desktop figures of velquin next to a minimal Qt 6 tray program with one 5 s timer
# (bench/reference/), each run alone on the same throwaway desktop: start to tray icon ready,
# resident memory after 10 s, CPU time and wake-ups over 60 s of idle, and the time from the
# gesture's second Control press (from xdotool, whose own start is included) to the popover's
# window being mapped; for the reference, from SIGUSR1 to its label window being mapped.
# Usage: bench/desktop-figures.sh [build-folder]   (takes about three minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target velquin velquin_reference_tray

source scripts/desktop/lib.sh
desktop_start
desktop_start_endpoint 600
desktop_start_watcher 600
measure() { "$DESKTOP_PYTHON" scripts/desktop/measure.py "$@"; }

figures() {
    local name="$1" binary="$2" trigger="$3" since pid
    since="$(date +%s%N)"
    desktop_spawn "$name" "$binary"
    pid="$(desktop_pid "$name")"
    local ready rss idle popover
    ready="$(measure tray-ready --pid "$pid" --since "$since")"
    sleep "$(awk -v since="$since" -v now="$(date +%s%N)" \
        'BEGIN { left = 10 - (now - since) / 1e9; print (left > 0 ? left : 0) }')"
    rss="$(measure rss --pid "$pid")"
    idle="$(measure idle --pid "$pid" --seconds 60)"
    popover="$(measure popover --pid "$pid" --trigger "$trigger")"
    desktop_end "$name"
    printf '%s\n' "$name"
    printf '  start to tray ready:      %s\n  resident memory at 10 s:  %s\n' "$ready" "$rss"
    printf '  60 s idle:                %s\n  trigger to popover shown: %s\n' "$idle" "$popover"
}

# A first launch ever waits for its welcome alert; the figures are of every later launch.
desktop_start_velquin "$build/src/main/velquin"
"$DESKTOP_PYTHON" scripts/desktop/tray_menu.py click "Quit Velquin"
wait_until 30 "the first launch to quit" desktop_exited velquin
desktop_end velquin

echo "desktop figures, $(nproc) cores, $(date -u +%Y-%m-%dT%H:%MZ)"
figures velquin-later-launch "$build/src/main/velquin" control
figures reference "$build/bench/velquin_reference_tray" signal
