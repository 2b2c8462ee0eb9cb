#!/usr/bin/env bash
# Installs what building and running need, builds Velquin and starts it on the X11 desktop that $DISPLAY names.
# Without a display it runs the throwaway demo desktop instead, where there is one.
# Usage: scripts/run.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ]; then
    if [ -x scripts/demo.sh ]; then
        exec scripts/demo.sh "$@"
    fi
    echo "No X11 display: set DISPLAY to the desktop Velquin should run on." >&2
    exit 1
fi

build="${1:-build}"
scripts/install-packages.sh build run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQUIN_BUILD_TESTS=OFF \
    -DVELQUIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target velquin
exec "$build/src/main/velquin"
