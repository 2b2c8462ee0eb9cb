#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a while over its kept corpus. Fails on the
# first crash, leaving the input that caused it in build-fuzz/artifacts/; once the fault is
# fixed, keep that input under fuzz/corpus/<target>/ so every test run replays it.
# Usage: scripts/fuzz.sh [seconds per fuzzer, default 10] [targets..., default all]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-10}"
shift $(( $# > 0 ? 1 : 0 ))
build=build-fuzz
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    for folder in fuzz/corpus/*/; do
        targets+=("$(basename "$folder")")
    done
fi

scripts/install-packages.sh build clang
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVELQUIN_BUILD_FUZZERS=ON \
    -DVELQUIN_BUILD_TESTS=OFF -DVELQUIN_BUILD_BENCHMARKS=OFF -DVELQUIN_BUILD_LINUX_BACKEND=OFF
cmake --build "$build" --parallel --target "${targets[@]/#/velquin_fuzz_}"

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    # New inputs go to the build folder; the tree's corpus is only read.
    mkdir -p "$build/corpus/$target"
    log="$build/$target.log"
    echo "Fuzzing $target for ${seconds}s"
    if ! "$build/fuzz/velquin_fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -max_len=8192 -artifact_prefix="$build/artifacts/$target-" \
        "$build/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "The $target fuzzer failed; its input is in $build/artifacts/" >&2
        exit 1
    fi
    tail -n 1 "$log"
done
