#!/usr/bin/env bash
# Prints what a request for the pointer and the windows costs from each compositor Velquin reads
# them from: headless sway (IPC), KWin (Velquin's script) and GNOME Shell (Velquin's extension),
# each with a native mousepad and an xterm on the screen: the set-up, the first and the median,
# p90 and longest of the requests, and one request after a while idle (KWin's pending call must
# outlive D-Bus's 25 s time-out). Figures only. Run as root; the sessions run as unprivileged
# users. Usage: bench/compositor-windows-figures.sh [build-folder] [requests] [idle-seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
requests="${2:-500}"
idle="${3:-30}"
cmake --build "$build" --target velquin_compositor_windows_figures >/dev/null
figures="$build/bench/velquin_compositor_windows_figures"
extension="$build/gnome-shell/43/velquin-windows@velquin.org"
sessions=tests/backends/linux/wayland

# The applications start, their windows map, then the figures.
measure='GDK_BACKEND=wayland mousepad >/dev/null 2>&1 & xterm >/dev/null 2>&1 & sleep 5;
    "$0" "$1" "$2"'
for compositor in sway kwin; do
    echo "== $compositor"
    "$sessions/wayland-session.sh" "$compositor" --timeout 300 -- \
        bash -c "$measure" "$figures" "$requests" "$idle" 2>/dev/null
done
echo "== gnome-shell"
"$sessions/gnome-session.sh" --timeout 300 --extension "$extension" -- \
    bash -c "$measure" "$figures" "$requests" "$idle" 2>/dev/null
