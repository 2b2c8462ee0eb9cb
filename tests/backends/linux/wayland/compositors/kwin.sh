# shellcheck shell=bash
# Headless KWin with XWayland, sourced by wayland-session.sh (see there for what each function
# must do). Debian's kwin_wayland carries the cap_sys_resource file capability, which a container
# refuses to grant, so that the program does not start at all: a copy without it runs instead
# (cp copies no extended attributes). KWin starts the program it is given once XWayland is up,
# with the environment it gives its children: that program reports DISPLAY.
KWIN_REPORT="reported-environment"

compositor_prepare() {
    install -m 755 "$(command -v kwin_wayland)" "$SESSION_DIR/kwin_wayland"
    printf '#!/bin/sh\nenv > "$XDG_RUNTIME_DIR/%s.new" && mv "$XDG_RUNTIME_DIR/%s.new" "$XDG_RUNTIME_DIR/%s"\n' \
        "$KWIN_REPORT" "$KWIN_REPORT" "$KWIN_REPORT" >"$SESSION_DIR/report-environment"
    chmod 755 "$SESSION_DIR/report-environment"
}

compositor_ready() {
    [ -s "$XDG_RUNTIME_DIR/$KWIN_REPORT" ] && [ -S "$XDG_RUNTIME_DIR/$SESSION_SOCKET" ] &&
        session_bus_has org.kde.KWin
}

compositor_start() {
    mkdir -p "$XDG_CONFIG_HOME"
    # KWin reads only its own configuration file: an extra one is its start.
    [ -z "$SESSION_EXTRA_CONFIG" ] || cp "$SESSION_EXTRA_CONFIG" "$XDG_CONFIG_HOME/kwinrc"
    # QPainter compositing: no GL in a headless container, and llvmpipe would take the cores.
    KWIN_COMPOSE=Q session_spawn compositor "$SESSION_DIR/kwin_wayland" --virtual --xwayland \
        --width "$SESSION_WIDTH" --height "$SESSION_HEIGHT" --socket "$SESSION_SOCKET" \
        --no-lockscreen "$SESSION_DIR/report-environment"
    session_wait 60 "KWin and its XWayland" compositor_ready
    export WAYLAND_DISPLAY="$SESSION_SOCKET"
    DISPLAY="$(sed -n 's/^DISPLAY=//p' "$XDG_RUNTIME_DIR/$KWIN_REPORT")"
    export DISPLAY
    session_wait 30 "XWayland on $DISPLAY" xdpyinfo
    export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE KDE_FULL_SESSION=true
    export KDE_SESSION_VERSION=5
    SESSION_EXPORTS+=(KDE_FULL_SESSION KDE_SESSION_VERSION)
}
