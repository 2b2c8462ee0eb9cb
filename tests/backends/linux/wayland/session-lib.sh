# shellcheck shell=bash
# What every Wayland test session shares, sourced by wayland-session.sh and by a compositor's
# file in compositors/: processes started in their own process groups and ended by PID, waits
# bounded in time, the private session bus and the accessibility bus.
#   session_spawn NAME CMD...   starts CMD in its own process group, log in $SESSION_LOGS/NAME.log
#   session_wait SECONDS WHAT CMD...   polls CMD until it succeeds; fails after SECONDS
#   session_stop                ends, newest first, exactly the process groups started here
#   session_end_strays FOLDER   ends what the session's programs left running on their own
set -euo pipefail

SESSION_PIDS=()

session_log() { echo "[wayland-session] $*" >&2; }

session_wait() {
    local seconds="$1" what="$2"
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS >= deadline)); then
            session_log "gave up after ${seconds} s waiting for ${what}"
            return 1
        fi
        sleep 0.1
    done
}

session_spawn() {
    local name="$1"
    shift
    # Without job control a background child is no group leader, so setsid execs in place: the
    # PID recorded is the program's own and names its process group.
    setsid "$@" >"$SESSION_LOGS/$name.log" 2>&1 </dev/null &
    SESSION_PIDS+=("$!")
    echo "$! $name" >>"$SESSION_DIR/pids"
}

# session_end_group PID: TERM to the process group PID leads, KILL to what is left after 5 s.
session_end_group() {
    local pid="$1"
    kill -TERM -- "-$pid" 2>/dev/null || return 0
    local deadline=$((SECONDS + 5))
    while kill -0 -- "-$pid" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

session_stop() {
    local i
    for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
        session_end_group "${SESSION_PIDS[$i]}"
    done
    SESSION_PIDS=()
}

session_bus_has() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}

session_start_bus() {
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    session_spawn session-bus dbus-daemon --session --nofork --nopidfile \
        --address="$DBUS_SESSION_BUS_ADDRESS"
    session_wait 15 "the session bus" session_bus_has org.freedesktop.DBus
}

# As a session does: the bus launcher and the registry. With WAYLAND_DISPLAY set the launcher
# leaves XWayland's root window alone, where Qt 5's X clients look for the bus, so it is
# advertised there as an X session's launcher does; Qt applications join only when asked.
# AT_SPI_BUS_ADDRESS stays unset: with it Qt 6 joins the bus but never registers its windows.
session_start_accessibility() {
    session_spawn a11y-bus /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1
    session_wait 15 "the accessibility bus launcher" session_bus_has org.a11y.Bus
    session_spawn a11y-registry /usr/libexec/at-spi2-registryd
    session_wait 15 "the accessibility registry" /usr/bin/python3 -c \
        'import pyatspi, sys; sys.exit(pyatspi.Registry.getDesktop(0) is None)'
    if [ -n "${DISPLAY:-}" ]; then
        local reply address
        reply="$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.a11y.Bus.GetAddress)"
        # The reply reads ('unix:path=...,guid=...',)
        address="${reply#*\'}"
        address="${address%\'*}"
        xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address"
    fi
    export QT_ACCESSIBILITY=1
}

# session_end_strays FOLDER: ends what the session's programs started and left running in a
# group of its own (an application that detached itself, say): the processes whose environment
# names FOLDER as their session's.
session_end_strays() {
    local marker="WAYLAND_SESSION_DIR=$1" environ pid strays=()
    for environ in /proc/[0-9]*/environ; do
        pid="${environ#/proc/}"
        pid="${pid%/environ}"
        [ "$pid" != "$$" ] || continue
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "$marker"; then
            strays+=("$pid")
        fi
    done
    [ "${#strays[@]}" -gt 0 ] || return 0
    session_log "ending ${#strays[@]} processes left behind: ${strays[*]}"
    kill -TERM "${strays[@]}" 2>/dev/null || true
    sleep 1
    kill -KILL "${strays[@]}" 2>/dev/null || true
}
