#!/usr/bin/env bash
# Installs what building and running need, builds Velquin and starts it in this desktop session:
# the Wayland one $WAYLAND_DISPLAY names, else the X11 one $DISPLAY names. Without either it runs
# the throwaway demo desktop instead, where there is one.
# Usage: scripts/run.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if [ -x scripts/demo.sh ]; then
        exec scripts/demo.sh "$@"
    fi
    echo "No desktop session: set WAYLAND_DISPLAY or DISPLAY to the one Velquin should run in." >&2
    exit 1
fi

build="${1:-build}"
scripts/install-packages.sh build run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQUIN_BUILD_TESTS=OFF \
    -DVELQUIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target velquin
exec "$build/src/main/velquin"
