#!/usr/bin/env bash
# Velquin's typing mode on a throwaway desktop without a window manager, which would keep Alt+space
# for itself: the shortcut opens the panel, typing translates, Enter pastes into mousepad.
# Usage: run-typing-test.sh VELQUIN_BINARY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
velquin="$1"

source "$here/velquin-desktop.sh"
start_velquin_desktop "$velquin" "Dear "
# Without a window manager the answered welcome leaves the focus on the root window.
editor="$(xdotool search --onlyvisible --pid "$(desktop_pid editor)" | head -n 1)"
xdotool windowfocus --sync "$editor"
# A dialog that is not there is no reason to take the keyboard focus from the editor.
if desktop_answer_dialog ""; then
    echo "FAIL: answered a dialog that is not there" >&2
    exit 1
fi
if [ "$(xdotool getwindowfocus -f 2>/dev/null)" != "$editor" ]; then
    echo "FAIL: answering no dialog moved the keyboard focus" >&2
    exit 1
fi
"$DESKTOP_PYTHON" "$here/typing_checks.py" --pid "$(desktop_pid velquin)" \
    --endpoint-log "$DESKTOP_LOGS/endpoint.log" --velquin-log "$DESKTOP_LOGS/velquin.log"
# Ended by a signal with the panel open and focused, as at logout: it exits as asked, it does not
# crash. The panel opened last is closed first, so that this one has the keyboard.
xdotool key Escape
sleep 0.5
xdotool key ctrl+alt+t
sleep 1
pid="$(desktop_pid velquin)"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: SIGTERM with the typing panel open ended velquin with status $status" >&2
    exit 1
fi
echo "ok: SIGTERM with the typing panel open ends velquin with status 0"
