#!/usr/bin/env bash
# Inside a headless sway, KWin or GNOME Shell session (wayland-session.sh, gnome-session.sh), as
# its user: the trigger the desktop delivers reaches the running Velquin. sway runs `velquin
# --translate` for a bare left-Control release (its configuration holds the bindsym line), KWin
# calls Velquin's Translate method for a bare Control tap (its kwinrc holds the modifier-only
# shortcut), GNOME runs the command for Super+T (a custom keybinding, set here).
#   trigger-checks.sh sway|kwin|gnome VELQUIN [FAKE_INPUT]
set -euo pipefail
compositor="$1" velquin="$2" fake_input="${3:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
log="${WAYLAND_SESSION_DIR:-${GNOME_SESSION_DIR:-}}/velquin.log"
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Polls for `count` lines of `line` in Velquin's log, for up to `seconds`.
wait_for_lines() {
    local line="$1" count="$2" seconds="$3" deadline
    deadline=$(($(date +%s) + seconds))
    while [ "$(grep -cxF -- "$line" "$log" || true)" -lt "$count" ]; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

velquin_on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.velquin.Velquin 2>/dev/null |
        grep -q "boolean true"
}

tap_control() {
    case "$compositor" in
    sway) wtype -P Control_L -s 100 -p Control_L ;;
    kwin) printf 'down Control_L\nsleep 100\nup Control_L\n' | "$fake_input" >/dev/null ;;
    gnome)
        "$here/gnome_input.py" key Super_L down
        "$here/gnome_input.py" key t tap
        "$here/gnome_input.py" key Super_L up
        ;;
    esac
}

# GNOME runs the command by its path: the build's velquin is on no PATH the session knows.
if [ "$compositor" = gnome ]; then
    folder=/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/velquin-translate/
    binding="org.gnome.settings-daemon.plugins.media-keys.custom-keybinding:$folder"
    gsettings set "$binding" name "Velquin: translate"
    gsettings set "$binding" command "$velquin --translate"
    gsettings set "$binding" binding "<Super>t"
    gsettings set org.gnome.settings-daemon.plugins.media-keys custom-keybindings "['$folder']"
fi

# With no Velquin running the command says so and fails, starting none.
if message="$("$velquin" --translate 2>&1)"; then
    fail "velquin --translate succeeded with no Velquin running"
fi
case "$message" in
*"no Velquin runs in this session"*) ;;
*) fail "velquin --translate with none running said: $message" ;;
esac
if velquin_on_bus; then
    fail "velquin --translate started a Velquin"
fi

mkdir -p "$XDG_CONFIG_HOME/velquin"
cat >"$XDG_CONFIG_HOME/velquin/preferences.json" <<'JSON'
{"format": 1, "values": {"HasBeenLaunchedBefore": {"type": "bool", "value": true},
 "HasBeenLaunchedAtLeastOnce": {"type": "bool", "value": true}}}
JSON
"$velquin" >"$log" 2>&1 &
velquin_pid=$!
trap 'kill "$velquin_pid" 2>/dev/null || true; wait "$velquin_pid" 2>/dev/null || true' EXIT
deadline=$(($(date +%s) + 60))
until velquin_on_bus; do
    [ "$(date +%s)" -lt "$deadline" ] || { cat "$log" >&2; echo "FAIL: Velquin did not start" >&2; exit 1; }
    sleep 0.1
done
# Until launching has finished a trigger is ignored; the log says when one was.
until "$velquin" --translate 2>/dev/null && wait_for_lines "Trigger: translate" 1 5; do
    [ "$(date +%s)" -lt "$deadline" ] || { cat "$log" >&2; echo "FAIL: no trigger reached Velquin" >&2; exit 1; }
done
# The trigger's popover ends by itself (nothing is focused, nothing captured); a tap after that
# translates, and a second tap while it shows pastes.
wait_for_lines "The trigger's popover ends: its time is up" 1 30 ||
    fail "the first trigger's popover did not end by its timeout"

tap_control
wait_for_lines "Trigger: translate" 2 20 || fail "the desktop's key did not trigger a translation"
# Apart from the first by more than the double-press window: where Velquin hears the keys
# itself (an X client in front), a quick second press starts the held gesture instead.
sleep 1
tap_control
wait_for_lines "Trigger: paste" 1 20 || fail "the desktop's key pressed again did not paste"

"$velquin" --typing-panel || fail "velquin --typing-panel failed"
wait_for_lines "Trigger: typing panel" 1 20 || fail "velquin --typing-panel did not reach Velquin"

if [ "$failures" -gt 0 ]; then
    echo "--- Velquin's log" >&2
    cat "$log" >&2
    exit 1
fi
echo "trigger checks passed on $compositor"
