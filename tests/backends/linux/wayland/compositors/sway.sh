# shellcheck shell=bash
# Headless sway with XWayland, sourced by wayland-session.sh (see there for what each function
# must do). sway names its socket itself (wayland-N in the session's own runtime folder).
SWAY_REPORT="reported-environment"

compositor_prepare() { :; }

compositor_ready() {
    [ -s "$XDG_RUNTIME_DIR/$SWAY_REPORT" ] && [ -n "$(compositor_reported WAYLAND_DISPLAY)" ] &&
        [ -S "$XDG_RUNTIME_DIR/$(compositor_reported WAYLAND_DISPLAY)" ]
}

compositor_reported() { sed -n "s/^$1=//p" "$XDG_RUNTIME_DIR/$SWAY_REPORT"; }

compositor_start() {
    local config="$SESSION_DIR/sway.config"
    # A session's own output size; XWayland started at once rather than at the first X client,
    # so that DISPLAY answers when the command starts. The command sway runs at start reports
    # the environment sway gives its children.
    {
        echo "output HEADLESS-1 resolution ${SESSION_WIDTH}x${SESSION_HEIGHT} position 0 0"
        echo "xwayland force"
        echo "exec env > $XDG_RUNTIME_DIR/$SWAY_REPORT.new && mv $XDG_RUNTIME_DIR/$SWAY_REPORT.new $XDG_RUNTIME_DIR/$SWAY_REPORT"
        [ -z "$SESSION_EXTRA_CONFIG" ] || echo "include $SESSION_EXTRA_CONFIG"
    } >"$config"
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        session_spawn compositor sway -c "$config"
    session_wait 30 "sway and its XWayland" compositor_ready
    export WAYLAND_DISPLAY DISPLAY SWAYSOCK
    WAYLAND_DISPLAY="$(compositor_reported WAYLAND_DISPLAY)"
    DISPLAY="$(compositor_reported DISPLAY)"
    SWAYSOCK="$(compositor_reported SWAYSOCK)"
    session_wait 30 "XWayland on $DISPLAY" xdpyinfo
    session_wait 15 "sway's IPC" swaymsg -t get_version
    export XDG_CURRENT_DESKTOP=sway XDG_SESSION_DESKTOP=sway
    SESSION_EXPORTS+=(SWAYSOCK)
}
