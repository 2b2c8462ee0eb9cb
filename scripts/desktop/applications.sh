# shellcheck shell=bash
# Sourced after lib.sh: the applications people use, on the throwaway desktop, each showing a text
# with a word to select.
#   desktop_start_applications TEXT   gedit, FeatherPad and xterm showing TEXT, each up with a
#                                     window and on the accessibility bus (xterm is not on it)
# xterm runs terminal-recorder.sh: it prints TEXT, then records every byte it receives in
# $DESKTOP_DIR/terminal-bytes.

desktop_application_on_bus() {
    "$DESKTOP_PYTHON" -c 'import pyatspi, sys
desktop = pyatspi.Registry.getDesktop(0)
names = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount)]
sys.exit(sys.argv[1] not in names)' "$1"
}

# desktop_start_application NAME BUS_NAME CMD...: CMD as NAME, up once it shows a window and, for
# a BUS_NAME that is not empty, once that application is on the accessibility bus.
desktop_start_application() {
    local name="$1" bus_name="$2"
    shift 2
    desktop_spawn "$name" "$@"
    wait_until 30 "$name's window" xdotool search --onlyvisible --pid "$(desktop_pid "$name")"
    if [ -n "$bus_name" ]; then
        wait_until 30 "$name on the accessibility bus" desktop_application_on_bus "$bus_name"
    fi
}

desktop_start_applications() {
    local text="$1"
    printf '%s\n' "$text" >"$DESKTOP_DIR/gedit.txt"
    printf '%s\n' "$text" >"$DESKTOP_DIR/featherpad.txt"
    : >"$DESKTOP_DIR/terminal-bytes"
    desktop_start_application gedit gedit gedit --standalone "$DESKTOP_DIR/gedit.txt"
    desktop_start_application featherpad FeatherPad featherpad --standalone \
        "$DESKTOP_DIR/featherpad.txt"
    # xterm's bitmap font and geometry are fixed so that the tests can compute where a word is.
    desktop_start_application xterm "" xterm -fn fixed -geometry 60x8+40+520 -title terminal \
        -e "$DESKTOP_HERE/terminal-recorder.sh" "$text" "$DESKTOP_DIR/terminal-bytes"
}
