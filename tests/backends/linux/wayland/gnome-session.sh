#!/usr/bin/env bash
# A headless GNOME Shell 43 session on Wayland, with XWayland, for the tests and for trying things
# by hand. Run as root; the session runs as an unprivileged user in a pid namespace of its own, so
# that everything it starts ends with COMMAND.
#
#   gnome-session.sh [--user NAME] [--timeout SECONDS] [--extension FOLDER]... [--keep]
#                    [--] COMMAND [ARG...]
#
#   --user NAME        the user the session runs as, created when missing (default vq-g)
#   --timeout SECONDS  COMMAND is ended after that long (default 600)
#   --extension FOLDER a GNOME Shell extension (a folder with metadata.json) installed and enabled
#   --keep             keeps the session's folder (logs in logs/) after the end
#
# COMMAND runs as that user in the session, as a real GNOME session sets it up: WAYLAND_DISPLAY,
# DISPLAY (XWayland), XDG_CURRENT_DESKTOP=GNOME, XDG_SESSION_TYPE=wayland, a private session bus,
# a stand-in system bus, the accessibility bus (advertised on XWayland's root window too), dconf
# settings in a fresh HOME (hot corners off, no welcome tour, accessibility on), gsd-media-keys
# (custom keybindings fire), portals activated with the session's environment. Also exported:
#   GNOME_SESSION_DIR   the session's folder (logs in $GNOME_SESSION_DIR/logs)
#   GNOME_SESSION_INPUT the input service's bus name; gnome_input.py sends keys and pointer
#                       motion through mutter's RemoteDesktop session (see its usage)
# org.gnome.Shell.Eval answers (unsafe mode, by the session's own extension): gnome_shell.py reads
# windows, the focus and the pointer with it. The exit status is COMMAND's (124 on its timeout).
# Mutter 43 takes the lowest two free X display numbers itself (one for X clients, one for its own
# services); DISPLAY names the first.
#
# The same variables, as export lines, are in $GNOME_SESSION_DIR/environment, for joining the
# session from another shell as its user (its processes see other pids than the session's).
# Trying things by hand, e.g.:
#   gnome-session.sh -- bash -i
#   gnome-session.sh --keep -- sleep 900 &
#   runuser -u vq-g -- bash -c '. /tmp/vq-g-gnome.*/environment && gedit'
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SESSION_EXTENSION_UUID="velquin-test-session@velquin"

usage() {
    sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}

# ---- As root: the user, the folder, the pid namespace. ----
outside() {
    local user=vq-g timeout=600 keep="" extensions=()
    while [ "$#" -gt 0 ]; do
        case "$1" in
        --user) user="$2"; shift 2 ;;
        --timeout) timeout="$2"; shift 2 ;;
        --extension) extensions+=("$(cd "$2" && pwd)"); shift 2 ;;
        --keep) keep=yes; shift ;;
        --) shift; break ;;
        -*) usage ;;
        *) break ;;
        esac
    done
    [ "$#" -gt 0 ] || usage
    [ "$(id -u)" -eq 0 ] || { echo "$0: run as root (the session runs as --user)" >&2; exit 2; }
    id "$user" >/dev/null 2>&1 || useradd --create-home "$user"
    # The user must reach this script and COMMAND: not so in a checkout under a folder closed to
    # others (root's home).
    local needed
    for needed in "$0" "$1"; do
        if [[ "$needed" == */* ]] && ! runuser -u "$user" -- test -r "$needed"; then
            echo "$0: $user cannot read $needed: check out and build where every user may read" >&2
            exit 2
        fi
    done

    local folder
    folder="$(mktemp -d "${TMPDIR:-/tmp}/$user-gnome.XXXXXX")"
    chmod 700 "$folder"
    chown "$user:" "$folder"
    local extension_list
    extension_list="$(printf '%s\n' "${extensions[@]+"${extensions[@]}"}")"
    # The namespace's first process is runuser; when it ends, the kernel ends all the rest. Ended
    # from outside (a timeout), what the session leaves behind goes all the same.
    trap 'release_displays "$user" "$folder/logs/gnome-shell.log"; [ -n "$keep" ] ||
        rm -rf "$folder"; exit 143' TERM INT HUP
    local status=0
    unshare --pid --fork --mount-proc --kill-child \
        runuser -u "$user" -- env -i PATH="/usr/local/bin:/usr/bin:/bin" LANG=C.UTF-8 \
        TERM="${TERM:-dumb}" GNOME_SESSION_DIR="$folder" GNOME_SESSION_TIMEOUT="$timeout" \
        GNOME_SESSION_EXTENSIONS="$extension_list" \
        "$here/gnome-session.sh" --inside "$@" || status=$?
    release_displays "$user" "$folder/logs/gnome-shell.log"
    [ -n "$keep" ] || rm -rf "$folder"
    [ -z "$keep" ] || echo "[gnome-session] kept $folder" >&2
    return "$status"
}

# gnome-shell 43 spins in its clean-up when told to end, so it is killed, and the lock files of the
# X displays it held stay, naming a pid of the namespace that may well live outside: removed here
# while still the session user's.
release_displays() {
    local user="$1" log="$2" number file
    [ -f "$log" ] || return 0
    for number in $(sed -n 's/.*Using public X11 display :\([0-9]*\), (using :\([0-9]*\) for.*/\1 \2/p' \
        "$log"); do
        for file in "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"; do
            [ "$(stat -c %U "$file" 2>/dev/null)" != "$user" ] || rm -f "$file"
        done
    done
}

# ---- As the user, inside the namespace. ----
session_log() { echo "[gnome-session] $*" >&2; }

install_extension() {
    local source="$1" uuid
    uuid="$("$DESKTOP_PYTHON" -c 'import json, sys; print(json.load(open(sys.argv[1]))["uuid"])' \
        "$source/metadata.json")"
    mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions"
    cp -r "$source" "$XDG_DATA_HOME/gnome-shell/extensions/$uuid"
    echo "$uuid"
}

# A bus with the system bus's name for gnome-shell, which looks for logind, accounts and others
# there and does not start without one; nothing answers on it but what a test puts there.
start_system_bus() {
    cat >"$DESKTOP_DIR/system-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/system-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/system-bus"
    desktop_spawn system-bus dbus-daemon --config-file="$DESKTOP_DIR/system-bus.conf" --nofork \
        --nopidfile
    wait_until 15 "the stand-in system bus" gdbus call --system --dest org.freedesktop.DBus \
        --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.GetId
}

seed_settings() {
    local uuids="$1"
    gsettings set org.gnome.desktop.interface enable-hot-corners false
    gsettings set org.gnome.shell welcome-dialog-last-shown-version "'999'"
    gsettings set org.gnome.shell disable-user-extensions false
    gsettings set org.gnome.shell enabled-extensions "$uuids"
    gsettings set org.gnome.desktop.interface toolkit-accessibility true
    # Nothing blanks or locks the screen while a test waits.
    gsettings set org.gnome.desktop.session idle-delay 0
    gsettings set org.gnome.desktop.screensaver lock-enabled false
}

# Everything is told at once, and what has not ended after two seconds (D-Bus services started on
# demand, in the buses' process groups) is killed with the namespace.
stop_session() {
    local shell pid alive
    if shell="$(desktop_pid gnome-shell)"; then
        kill -KILL -- "-$shell" 2>/dev/null || true
        wait "$shell" 2>/dev/null || true
    fi
    for pid in "${DESKTOP_PIDS[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
    for _ in $(seq 20); do
        alive=""
        for pid in "${DESKTOP_PIDS[@]}"; do
            ! kill -0 -- "-$pid" 2>/dev/null || alive=yes
        done
        [ -n "$alive" ] || break
        sleep 0.1
    done
}

session_ready() { test -s "$XDG_RUNTIME_DIR/gnome-session-ready"; }

inside() {
    export DESKTOP_DIR="$GNOME_SESSION_DIR" DESKTOP_LOGS="$GNOME_SESSION_DIR/logs"
    # shellcheck source=../../../../scripts/desktop/lib.sh
    source "$here/../../../../scripts/desktop/lib.sh"
    mkdir -p "$DESKTOP_LOGS" "$DESKTOP_DIR/home" "$DESKTOP_DIR/config" "$DESKTOP_DIR/cache" \
        "$DESKTOP_DIR/data" "$DESKTOP_DIR/runtime"
    chmod 700 "$DESKTOP_DIR/runtime"
    # The folder itself goes with the caller, who made it.
    export DESKTOP_KEEP=yes
    trap stop_session EXIT
    export HOME="$DESKTOP_DIR/home" XDG_CONFIG_HOME="$DESKTOP_DIR/config"
    export XDG_CACHE_HOME="$DESKTOP_DIR/cache" XDG_DATA_HOME="$DESKTOP_DIR/data"
    export XDG_RUNTIME_DIR="$DESKTOP_DIR/runtime" PYTHONDONTWRITEBYTECODE=1
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome
    export XDG_SESSION_TYPE=wayland XDG_SESSION_CLASS=user USER="$(id -un)"
    local started=$SECONDS

    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    desktop_spawn session-bus dbus-daemon --session --nofork --nopidfile \
        --address="$DBUS_SESSION_BUS_ADDRESS"
    wait_until 15 "the session bus" desktop_bus_has org.freedesktop.DBus
    start_system_bus
    dbus-update-activation-environment XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP XDG_SESSION_TYPE \
        DBUS_SYSTEM_BUS_ADDRESS

    local uuids=("$SESSION_EXTENSION_UUID") source
    install_extension "$here/gnome-session-extension" >/dev/null
    while IFS= read -r source; do
        [ -z "$source" ] || uuids+=("$(install_extension "$source")")
    done <<<"$GNOME_SESSION_EXTENSIONS"
    seed_settings "$("$DESKTOP_PYTHON" -c 'import sys; print(sys.argv[1:])' "${uuids[@]}")"

    desktop_spawn a11y-bus /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1
    wait_until 15 "the accessibility bus launcher" desktop_bus_has org.a11y.Bus
    desktop_spawn a11y-registry /usr/libexec/at-spi2-registryd

    export WAYLAND_DISPLAY=vq-g-0
    desktop_spawn gnome-shell gnome-shell --headless --wayland --wayland-display "$WAYLAND_DISPLAY" \
        --virtual-monitor 1280x800
    if ! wait_until 90 "gnome-shell's start-up" session_ready; then
        tail -n 40 "$DESKTOP_LOGS/gnome-shell.log" >&2
        return 1
    fi
    # shellcheck disable=SC1091
    source "$XDG_RUNTIME_DIR/gnome-session-ready"
    export WAYLAND_DISPLAY DISPLAY XAUTHORITY
    dbus-update-activation-environment WAYLAND_DISPLAY DISPLAY XAUTHORITY
    desktop_advertise_a11y_bus

    # ScreenCast streams, which absolute pointer motion needs, go through PipeWire.
    desktop_spawn pipewire pipewire
    export GNOME_SESSION_INPUT=org.velquin.TestInput
    desktop_spawn input "$DESKTOP_PYTHON" "$here/gnome_input.py" serve
    wait_until 30 "the input service" desktop_bus_has "$GNOME_SESSION_INPUT"
    desktop_spawn media-keys /usr/libexec/gsd-media-keys
    wait_until 30 "gsd-media-keys" desktop_bus_has org.gnome.SettingsDaemon.MediaKeys
    local name
    for name in HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR \
        XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION XDG_SESSION_TYPE \
        DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS WAYLAND_DISPLAY DISPLAY XAUTHORITY \
        QT_ACCESSIBILITY GNOME_SESSION_DIR GNOME_SESSION_INPUT; do
        printf 'export %s=%q\n' "$name" "${!name}"
    done >"$DESKTOP_DIR/environment"
    session_log "GNOME Shell on $WAYLAND_DISPLAY and $DISPLAY, ready in $((SECONDS - started)) s;" \
        "files in $DESKTOP_DIR"

    local status=0
    timeout "$GNOME_SESSION_TIMEOUT" "$@" || status=$?
    return "$status"
}

if [ "${1:-}" = "--inside" ]; then
    shift
    inside "$@"
else
    outside "$@"
fi
