#!/usr/bin/env bash
# Builds the portable core (product, seam, simulated desktop and their tests) with clang and
# libc++, the standard library macOS builds with, and runs its tests.
# Usage: scripts/test-core-clang.sh [build-folder] [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build-clang}"
shift $(( $# > 0 ? 1 : 0 ))

scripts/install-packages.sh build tests clang
# With libc++ GoogleTest is built from its sources; the HTTP tests are left out (see
# tests/CMakeLists.txt).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
    -DVELQUIN_BUILD_LINUX_BACKEND=OFF -DVELQUIN_BUILD_BENCHMARKS=OFF
cmake --build "$build" --parallel
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
