#!/usr/bin/env bash
# Installs what is needed, builds Velquin with its tests, and runs them.
# Usage: scripts/test.sh [build-folder] [sanitizer: address|thread] [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
sanitize="${2:-}"
shift $(( $# > 2 ? 2 : $# ))

scripts/install-packages.sh all
# Benchmarks measure nothing useful under a sanitizer.
benchmarks=ON
[ -z "$sanitize" ] || benchmarks=OFF
# Tests on, whatever scripts/run.sh left in the same folder.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DVELQUIN_BUILD_TESTS=ON -DVELQUIN_SANITIZE="$sanitize" -DVELQUIN_BUILD_BENCHMARKS="$benchmarks"
cmake --build "$build" --parallel
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
