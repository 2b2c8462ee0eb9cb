# shellcheck shell=bash
# A throwaway X11 desktop for the demo, the desktop tests and the benchmarks. Source it, then:
#   desktop_start [--openbox]   Xvfb, a private session bus, the accessibility bus advertised
#                               on the root window; exports the environment that points
#                               programs at them, in fresh folders
#   desktop_spawn NAME CMD...   starts CMD in its own process group, log in $DESKTOP_LOGS/NAME.log
#   desktop_start_endpoint      the local translation endpoint, and settings pointing Velquin at it
#   desktop_start_watcher       a StatusNotifierWatcher, so that tray icons have somewhere to go
#   desktop_start_editor FILE   mousepad showing FILE, in front
#   desktop_start_velquin BIN   velquin, up to its tray icon (start the watcher first)
#   desktop_stop                ends exactly the process groups started here (installed on EXIT)
# Nothing of the user's is touched: HOME and the XDG folders point into a temporary folder.
set -euo pipefail

DESKTOP_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
DESKTOP_PYTHON=/usr/bin/python3 # pyatspi and GLib's bindings exist only for the system python
DESKTOP_PIDS=()
DESKTOP_NAMES=()

desktop_log() { echo "[desktop] $*" >&2; }

# wait_until SECONDS DESCRIPTION CMD...: polls CMD until it succeeds; fails after SECONDS.
wait_until() {
    local seconds="$1" description="$2"
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            desktop_log "gave up after ${seconds} s waiting for ${description}"
            return 1
        fi
        sleep 0.2
    done
}

desktop_spawn() {
    local name="$1"
    shift
    # Without job control a background child is no group leader, so setsid execs in place: the
    # PID recorded is the program's own and names its process group.
    setsid "$@" >"$DESKTOP_LOGS/$name.log" 2>&1 </dev/null &
    DESKTOP_PIDS+=("$!")
    DESKTOP_NAMES+=("$name")
    echo "$! $name" >>"$DESKTOP_DIR/pids"
}

# desktop_pid NAME: the PID desktop_spawn recorded last for NAME.
desktop_pid() {
    local i
    for ((i = ${#DESKTOP_NAMES[@]} - 1; i >= 0; i--)); do
        if [ "${DESKTOP_NAMES[$i]}" = "$1" ]; then
            echo "${DESKTOP_PIDS[$i]}"
            return 0
        fi
    done
    return 1
}

desktop_running() { kill -0 "$(desktop_pid "$1")" 2>/dev/null; }

# desktop_exited NAME: NAME has ended (a child not yet waited for lingers as a zombie).
desktop_exited() {
    local stat
    stat="$(cat "/proc/$(desktop_pid "$1")/stat" 2>/dev/null)" || return 0
    [[ "${stat##*) }" == Z* ]]
}

# desktop_end NAME: ends NAME's process group, politely first.
desktop_end() {
    local pid
    pid="$(desktop_pid "$1")" || return 0
    desktop_end_pid "$pid"
}

desktop_end_pid() {
    local pid="$1"
    kill -TERM -- "-$pid" 2>/dev/null || return 0
    local deadline=$((SECONDS + 5))
    while kill -0 -- "-$pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

desktop_stop() {
    local i
    for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
        desktop_end_pid "${DESKTOP_PIDS[$i]}"
    done
    DESKTOP_PIDS=()
    DESKTOP_NAMES=()
    if [ -n "${DESKTOP_DIR:-}" ] && [ -z "${DESKTOP_KEEP:-}" ]; then
        rm -rf "$DESKTOP_DIR"
    fi
}

# Xvfb chooses a free display number itself and writes it to fd 3: a number chosen here could be
# taken by another desktop starting at the same time, whose server would then answer for ours.
desktop_start_x() {
    local number_file="$DESKTOP_DIR/display-number"
    : >"$number_file"
    desktop_spawn xvfb Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number_file"
    if ! wait_until 15 "Xvfb's display number" grep -q '[0-9]' "$number_file"; then
        return 1
    fi
    export DISPLAY=":$(tr -dc 0-9 <"$number_file")"
    wait_until 15 "Xvfb on $DISPLAY" xdpyinfo
}

desktop_bus_has() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}

# As a Debian session does (the bus launcher's root property, at-spi2-core's Xsession.d file):
# Qt 5 applications find the accessibility bus only through the root window, and Qt ones join
# it only when asked.
desktop_advertise_a11y_bus() {
    local reply address
    reply="$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress)"
    # The reply reads ('unix:path=...,guid=...',)
    address="${reply#*\'}"
    address="${address%\'*}"
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address"
    export QT_ACCESSIBILITY=1
}

desktop_start() {
    local openbox=""
    [ "${1:-}" != "--openbox" ] || openbox=yes
    DESKTOP_DIR="$(mktemp -d "${TMPDIR:-/tmp}/velquin-desktop.XXXXXX")"
    DESKTOP_LOGS="$DESKTOP_DIR/logs"
    mkdir -p "$DESKTOP_LOGS" "$DESKTOP_DIR/home" "$DESKTOP_DIR/config" "$DESKTOP_DIR/cache" \
        "$DESKTOP_DIR/data" "$DESKTOP_DIR/runtime"
    chmod 700 "$DESKTOP_DIR/runtime"
    trap desktop_stop EXIT
    export HOME="$DESKTOP_DIR/home" XDG_CONFIG_HOME="$DESKTOP_DIR/config"
    export XDG_CACHE_HOME="$DESKTOP_DIR/cache" XDG_DATA_HOME="$DESKTOP_DIR/data"
    export XDG_RUNTIME_DIR="$DESKTOP_DIR/runtime"
    export GSETTINGS_BACKEND=memory QT_QPA_PLATFORM=xcb
    # The helpers are imported from the source tree, which must stay clean.
    export PYTHONDONTWRITEBYTECODE=1
    # With AT_SPI_BUS_ADDRESS set, Qt joins the accessibility bus but never registers its windows.
    unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE WAYLAND_DISPLAY XDG_SESSION_TYPE SESSION_MANAGER

    desktop_start_x
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    desktop_spawn session-bus dbus-daemon --session --nofork --nopidfile \
        --address="$DBUS_SESSION_BUS_ADDRESS"
    wait_until 15 "the session bus" desktop_bus_has org.freedesktop.DBus
    desktop_spawn a11y-bus /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1
    wait_until 15 "the accessibility bus launcher" desktop_bus_has org.a11y.Bus
    desktop_spawn a11y-registry /usr/libexec/at-spi2-registryd
    wait_until 15 "the accessibility registry" "$DESKTOP_PYTHON" -c \
        'import pyatspi, sys; sys.exit(pyatspi.Registry.getDesktop(0) is None)'
    desktop_advertise_a11y_bus
    if [ -n "$openbox" ]; then
        desktop_spawn openbox openbox --sm-disable
        wait_until 15 "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
    fi
    desktop_log "desktop on $DISPLAY, files in $DESKTOP_DIR"
}

# desktop_start_endpoint [LIFETIME]: also writes $XDG_CONFIG_HOME/velquin/settings.json, which
# sends velquin's translations and analytics there.
desktop_start_endpoint() {
    local folder="$DESKTOP_DIR/endpoint" port
    mkdir -p "$folder"
    desktop_spawn endpoint "$DESKTOP_PYTHON" "$DESKTOP_HERE/endpoint.py" \
        --dir "$folder" --lifetime "${1:-900}"
    wait_until 30 "the translation endpoint" test -s "$folder/port"
    port="$(cat "$folder/port")"
    mkdir -p "$XDG_CONFIG_HOME/velquin"
    printf '{"translationHost": "127.0.0.1:%s", "caBundlePath": "%s",\n' "$port" "$folder/ca.pem" \
        >"$XDG_CONFIG_HOME/velquin/settings.json"
    printf ' "analyticsBaseUrl": "https://127.0.0.1:%s/analytics"}\n' "$port" \
        >>"$XDG_CONFIG_HOME/velquin/settings.json"
}

desktop_start_watcher() {
    desktop_spawn watcher "$DESKTOP_PYTHON" "$DESKTOP_HERE/sni-watcher.py" --lifetime "${1:-900}"
    wait_until 15 "the StatusNotifierWatcher" desktop_bus_has org.kde.StatusNotifierWatcher
}

# desktop_start_editor FILE: mousepad showing FILE, its window in front with the keyboard focus.
desktop_start_editor() {
    desktop_spawn editor mousepad --disable-server "$1"
    wait_until 30 "the editor's window" xdotool search --onlyvisible --pid "$(desktop_pid editor)"
    local window
    window="$(xdotool search --onlyvisible --pid "$(desktop_pid editor)" | head -n 1)"
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}

# desktop_start_velquin BINARY: velquin, output to $DESKTOP_LOGS/velquin.log, up to its tray icon.
# On the first launch ever it greets with a modal alert first, which is dismissed as a user would.
desktop_start_velquin() {
    desktop_spawn velquin "$1"
    local pid
    pid="$(desktop_pid velquin)"
    wait_until 60 "velquin's welcome or tray icon" desktop_velquin_greets_or_shows "$pid"
    if ! desktop_tray_ready; then
        desktop_answer_dialog "$pid"
        wait_until 60 "velquin's tray icon" desktop_tray_ready
    fi
    # Start-up goes on after the tray icon and ends by taking the moment as the last Control
    # press: a first Control press within 0.4 s of that would start the gesture by itself.
    sleep 1
}

desktop_tray_ready() { "$DESKTOP_PYTHON" "$DESKTOP_HERE/tray_menu.py" ready; }

desktop_velquin_greets_or_shows() {
    desktop_tray_ready || xdotool search --onlyvisible --pid "$1"
}

# desktop_answer_dialog PID: the default button of PID's dialog in front; fails, touching nothing,
# when PID shows no window.
desktop_answer_dialog() {
    local window
    window="$(xdotool search --onlyvisible --pid "${1:-}" 2>/dev/null | head -n 1)" || true
    # xdotool takes an empty window for window 0, None: focused, it would drop every key after.
    if [ -z "$window" ]; then
        desktop_log "no window of '${1:-}' to answer"
        return 1
    fi
    desktop_log "answering $(xdotool getwindowname "$window"): $window"
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key Return
}
