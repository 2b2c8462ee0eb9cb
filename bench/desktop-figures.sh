#!/usr/bin/env bash
# Prints desktop figures of velquin next to a minimal Qt 6 tray program with one 5 s timer
# (bench/reference/), each run alone on the same throwaway desktop: start to tray icon ready;
# memory after 10 s: proportional (PSS, each shared page divided among the processes mapping it)
# and private dirty, which are what a program costs the machine, beside resident (RSS, shared
# library pages counted whole) and anonymous, with the mappings that hold most proportional
# memory; CPU time and wake-ups (voluntary context switches) over 60 s of idle; system calls
# over a further 60 s of idle (strace, apart because it slows what it watches); and the time from
# the gesture's second Control press (from xdotool, whose own start is included) to the popover's
# window being mapped, for the reference from SIGUSR1 to its label window being mapped; for
# velquin, the certificate authority files opened in a gesture over a word in mousepad and the
# accessibility requests of its captures. Then the ratios.
# Further velquin binaries (of an earlier commit, say) are measured the same way, in the same run.
# Proportional memory falls as other programs map the same libraries (Qt programs on another
# desktop, say): it compares programs fairly only on an otherwise quiet machine.
# Usage: bench/desktop-figures.sh [build-folder] [velquin-binary...]   (about 2.5 minutes each)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift $(($# > 0 ? 1 : 0))
cmake --build "$build" --target velquin velquin_reference_tray

source scripts/desktop/lib.sh
desktop_start
desktop_start_endpoint 1800
desktop_start_watcher 1800
measure() { "$DESKTOP_PYTHON" scripts/desktop/measure.py "$@"; }
number() { grep -oE '[0-9]+(\.[0-9]+)?' <<<"$1" | sed -n "${2:-1}p"; }

declare -A value
figures() {
    local name="$1" binary="$2" trigger="$3" since pid
    since="$(date +%s%N)"
    desktop_spawn "$name" "$binary"
    pid="$(desktop_pid "$name")"
    local ready memory mappings idle calls popover
    ready="$(measure tray-ready --pid "$pid" --since "$since")"
    sleep "$(awk -v since="$since" -v now="$(date +%s%N)" \
        'BEGIN { left = 10 - (now - since) / 1e9; print (left > 0 ? left : 0) }')"
    memory="$(measure memory --pid "$pid")"
    mappings="$(measure mappings --pid "$pid")"
    idle="$(measure idle --pid "$pid" --seconds 60)"
    calls="$(measure syscalls --pid "$pid" --seconds 60)"
    popover="$(measure popover --pid "$pid" --trigger "$trigger")"
    printf '%s\n' "$name"
    printf '  start to tray ready:        %s\n' "$ready"
    printf '  memory at 10 s:             %s\n' "$memory"
    printf '  most proportional (KiB):    %s\n' "$mappings"
    printf '  60 s idle:                  %s\n' "$idle"
    printf '  system calls in 60 s idle:  %s\n' "$calls"
    printf '  trigger to popover shown:   %s\n' "$popover"
    [ "$trigger" != control ] || per_gesture_counts "$name" "$pid"
    desktop_end "$name"
    value[$name.ready]="$(number "$ready")"
    value[$name.resident]="$(number "$memory" 1)"
    value[$name.proportional]="$(number "$memory" 2)"
    value[$name.private-dirty]="$(number "$memory" 3)"
    value[$name.anonymous]="$(number "$memory" 4)"
    value[$name.cpu]="$(number "$idle" 1)"
    value[$name.wakeups]="$(number "$idle" 2)"
    value[$name.syscalls]="$(number "$calls")"
    value[$name.popover]="$(number "$popover")"
}

# What one gesture over a word selected in mousepad costs beyond its time: the times the
# certificate authorities are loaded, and the accessibility requests of each capture (velquin
# writes them to its log, as VELQUIN_CAPTURE_STATS asks). Run last, as the first translation
# brings the HTTPS session.
per_gesture_counts() {
    local name="$1" pid="$2" requests
    printf 'Hello world. Velquin translates the text under the pointer.\n' >"$DESKTOP_DIR/sample.txt"
    desktop_start_editor "$DESKTOP_DIR/sample.txt"
    printf '  per gesture:                %s\n' "$(measure ca-loads --pid "$pid" --editor mousepad)"
    requests="$(grep -oE '^capture stats: [0-9]+' "$DESKTOP_LOGS/$name.log" | tail -n 2 |
        grep -oE '[0-9]+$' | paste -sd ' ')"
    printf '  accessibility requests:     %s in the last two captures\n' "${requests:-none counted}"
    desktop_end editor
}

ratios() {
    local name="$1" figure
    printf '%s / reference:' "$name"
    for figure in ready proportional private-dirty resident anonymous cpu wakeups syscalls \
        popover; do
        awk -v figure="$figure" -v a="${value[$name.$figure]:-}" -v b="${value[reference.$figure]:-}" \
            'BEGIN { printf " %s %s", figure, (a != "" && b > 0) ? sprintf("%.2f", a / b) : "-" }'
    done
    printf '\n'
}

# A first launch ever waits for its welcome alert; the figures are of every later launch.
desktop_start_velquin "$build/src/main/velquin"
"$DESKTOP_PYTHON" scripts/desktop/tray_menu.py click "Quit Velquin"
wait_until 30 "the first launch to quit" desktop_exited velquin
desktop_end velquin

echo "desktop figures, $(nproc) cores, $(date -u +%Y-%m-%dT%H:%MZ)"
export VELQUIN_CAPTURE_STATS=1
names=(velquin-later-launch)
figures velquin-later-launch "$build/src/main/velquin" control
for ((i = 1; i <= $#; i++)); do
    names+=("velquin-$i")
    echo "velquin-$i is ${!i}"
    figures "velquin-$i" "${!i}" control
done
figures reference "$build/bench/velquin_reference_tray" signal
for name in "${names[@]}"; do
    ratios "$name"
done
