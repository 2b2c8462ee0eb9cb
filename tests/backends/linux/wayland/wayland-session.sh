#!/usr/bin/env bash
# A throwaway Wayland session, headless, with XWayland, a private session bus and the
# accessibility bus, in which COMMAND runs; everything started here ends when COMMAND ends.
#
# Usage: wayland-session.sh COMPOSITOR [options] [--] COMMAND [ARGUMENT...]
#   COMPOSITOR          sway or kwin (a file of compositors/)
#   --user NAME         the unprivileged user the session runs as, created when missing
#                       (default velquin-wayland); used only when run as root, otherwise the
#                       session is the caller's own
#   --socket NAME       the Wayland socket's name, where the compositor lets it be chosen (KWin;
#                       sway names its own); default velquin-<pid>
#   --size WxH          the virtual screen (default 1280x800)
#   --extra-config FILE included at the end of sway's configuration; KWin's kwinrc
#   --trust PROGRAM=INTERFACES   a desktop entry for PROGRAM (an absolute path) granting the
#                       restricted Wayland interfaces listed (comma-separated), as KWin asks
#                       of a program that uses org_kde_kwin_fake_input, say; repeatable
#   --timeout SECONDS   COMMAND is ended after this long (default 900)
#   --keep              keep the session's folder (logs) afterwards
# COMMAND starts with, as a real session sets them: WAYLAND_DISPLAY, DISPLAY (XWayland),
# XDG_CURRENT_DESKTOP, XDG_SESSION_TYPE=wayland, XDG_SESSION_DESKTOP, XDG_RUNTIME_DIR (its own,
# mode 0700), DBUS_SESSION_BUS_ADDRESS (a private bus, its activation environment updated),
# QT_ACCESSIBILITY=1 and, on sway, SWAYSOCK; HOME and XDG_CONFIG_HOME, XDG_DATA_HOME,
# XDG_CACHE_HOME in a fresh folder; WAYLAND_SESSION_DIR, that folder (logs in its logs/), and
# WAYLAND_SESSION_COMPOSITOR; the same in export lines in $WAYLAND_SESSION_DIR/environment, for
# joining the session from another shell as its user. The exit status is COMMAND's. As root:
#   tests/backends/linux/wayland/wayland-session.sh sway -- swaymsg -t get_tree
#   tests/backends/linux/wayland/wayland-session.sh kwin --user me -- sleep 600 &
#   setpriv --reuid=me --regid=me --init-groups bash -c \
#       '. /tmp/velquin-wayland.*/environment && GDK_BACKEND=wayland mousepad'
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/session-lib.sh"

usage() {
    sed -n '3,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}

[ "$#" -gt 0 ] || usage
compositor="$1"
shift
[ -f "$here/compositors/$compositor.sh" ] || usage
user=velquin-wayland
SESSION_SOCKET="velquin-$$"
size=1280x800
SESSION_EXTRA_CONFIG=""
trusted=()
timeout=900
keep=""
inner=""
while [ "$#" -gt 0 ]; do
    case "$1" in
    --user) user="$2"; shift 2 ;;
    --socket) SESSION_SOCKET="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --extra-config) SESSION_EXTRA_CONFIG="$(realpath "$2")"; shift 2 ;;
    --trust) trusted+=("$2"); shift 2 ;;
    --timeout) timeout="$2"; shift 2 ;;
    --keep) keep=yes; shift ;;
    --inner) inner="$2"; shift 2 ;; # the session's folder: the second stage, as the user
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
    esac
done
[ "$#" -gt 0 ] || usage
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || usage
SESSION_WIDTH="${size%x*}"
SESSION_HEIGHT="${size#*x}"
source "$here/compositors/$compositor.sh"

# The second stage, as the session's user: the buses, the compositor, COMMAND.
run_session() {
    SESSION_DIR="$inner"
    SESSION_LOGS="$SESSION_DIR/logs"
    SESSION_EXPORTS=(WAYLAND_DISPLAY DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE
        XDG_SESSION_DESKTOP QT_ACCESSIBILITY)
    trap session_stop EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
    unset DISPLAY WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS NO_AT_BRIDGE SESSION_MANAGER SWAYSOCK \
        DBUS_SESSION_BUS_ADDRESS XDG_SEAT XDG_VTNR XDG_SESSION_ID XDG_SESSION_CLASS
    export HOME="$SESSION_DIR/home" XDG_CONFIG_HOME="$SESSION_DIR/home/.config"
    export XDG_DATA_HOME="$SESSION_DIR/home/.local/share" XDG_CACHE_HOME="$SESSION_DIR/home/.cache"
    export XDG_RUNTIME_DIR="$SESSION_DIR/runtime" XDG_SESSION_TYPE=wayland
    export WAYLAND_SESSION_DIR="$SESSION_DIR" WAYLAND_SESSION_COMPOSITOR="$compositor"
    export USER LOGNAME
    USER="$(id -un)"
    LOGNAME="$USER"
    mkdir -p "$SESSION_LOGS" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME"
    local entry index=0
    for entry in "${trusted[@]}"; do
        index=$((index + 1))
        printf '[Desktop Entry]\nType=Application\nName=Trusted test program %d\n' "$index" \
            >"$XDG_DATA_HOME/applications/velquin-trusted-$index.desktop"
        printf 'Exec=%s\nNoDisplay=true\nX-KDE-Wayland-Interfaces=%s\n' "${entry%%=*}" \
            "${entry#*=}" >>"$XDG_DATA_HOME/applications/velquin-trusted-$index.desktop"
    done

    local started
    started="$(date +%s%N)"
    session_start_bus
    compositor_start
    session_start_accessibility
    dbus-update-activation-environment "${SESSION_EXPORTS[@]}" DBUS_SESSION_BUS_ADDRESS \
        XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
    local name
    for name in "${SESSION_EXPORTS[@]}" DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR HOME \
        XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME WAYLAND_SESSION_DIR WAYLAND_SESSION_COMPOSITOR; do
        printf 'export %s=%q\n' "$name" "${!name}"
    done >"$SESSION_DIR/environment"
    session_log "$compositor up in $(session_elapsed "$started") s: WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=$DISPLAY, files in $SESSION_DIR"
    local status=0
    timeout --kill-after=10 "$timeout" "$@" || status=$?
    [ "$status" -ne 124 ] || session_log "COMMAND ran out of its $timeout s"
    return "$status"
}

# session_elapsed START: seconds since START (date +%s%N), to the millisecond.
session_elapsed() { awk -v start="$1" -v now="$(date +%s%N)" 'BEGIN { printf "%.3f", (now - start) / 1e9 }'; }

if [ -n "$inner" ]; then
    run_session "$@"
    exit
fi

# The first stage: a folder of the session's own, owned by the user it runs as (as root); the
# compositor's preparation; the second stage; and, whatever became of that, the end of every
# process group the second stage recorded.
SESSION_DIR="$(mktemp -d "${TMPDIR:-/tmp}/velquin-wayland.XXXXXX")"
mkdir -p "$SESSION_DIR/runtime" "$SESSION_DIR/home" "$SESSION_DIR/logs"
chmod 755 "$SESSION_DIR"
chmod 700 "$SESSION_DIR/runtime"
compositor_prepare
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/sh "$user"
    chown -R "$user:" "$SESSION_DIR"
    as_user=(setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups --inh-caps=-all)
    # The user must reach this script and COMMAND: not so in a checkout under a folder closed to
    # others (root's home).
    for needed in "$0" "$1"; do
        if [[ "$needed" == */* ]] && ! "${as_user[@]}" test -r "$needed"; then
            session_log "$user cannot read $needed: check out and build where every user may read"
            rm -rf "$SESSION_DIR"
            exit 2
        fi
    done
fi

finish() {
    local pid name
    if [ -n "${stage:-}" ]; then
        session_end_group "$stage"
    fi
    while read -r pid name; do
        session_end_group "$pid"
    done < <(tac "$SESSION_DIR/pids" 2>/dev/null || true)
    session_end_strays "$SESSION_DIR"
    if [ -z "$keep" ]; then
        rm -rf "$SESSION_DIR"
    else
        session_log "kept $SESSION_DIR"
    fi
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
arguments=(--timeout "$timeout" --socket "$SESSION_SOCKET" --size "$size" --inner "$SESSION_DIR")
[ -z "$SESSION_EXTRA_CONFIG" ] || arguments+=(--extra-config "$SESSION_EXTRA_CONFIG")
for entry in "${trusted[@]}"; do
    arguments+=(--trust "$entry")
done
# Its own process group, so that it can be ended as a whole; the terminal stays COMMAND's.
status=0
# A background job's standard input would be /dev/null: COMMAND keeps the caller's.
setsid --wait "${as_user[@]}" "$0" "$compositor" "${arguments[@]}" -- "$@" <&0 &
stage=$!
wait "$stage" || status=$?
stage=""
exit "$status"
