#!/usr/bin/env bash
# velquin on scaled screens, on a throwaway desktop without a window manager (which would keep
# Alt+space for itself), its 1280 x 800 screen in three groups of checks, one velquin start each:
#   scaled  Xft.dpi 192, which Qt takes for a device pixel ratio of 2, with mousepad under
#           GDK_SCALE=2 (its fonts kept from doubling twice, as desktops do), reporting its
#           positions in halved units, then FeatherPad at QT_SCALE_FACTOR=2, in its own;
#   factor  velquin at QT_SCALE_FACTOR=2 over an unscaled mousepad;
#   mixed   two monitors side by side, velquin's right one at 2 (QT_SCREEN_SCALE_FACTORS), with
#           mousepad unscaled on it.
# Usage: run-scaling-test.sh VELQUIN_BINARY OUTPUT_FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
velquin="$1"
output="$2"
mkdir -p "$output"

source "$here/velquin-desktop.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS GDK_SCALE
desktop_start
trap stop_velquin_desktop EXIT
desktop_start_endpoint 300
desktop_start_watcher 300
{
    for line in 1 2 3 4 5 6 7 8; do
        echo "Upper line $line, where a point at half the coordinates would land."
    done
    echo
    echo "                        Deep down sits the sentence under the pointer. And more."
} >"$DESKTOP_DIR/sample.txt"

# Without a window manager the answered welcome leaves the focus on the root window.
focus_editor() {
    editor_window="$(xdotool search --onlyvisible --pid "$(desktop_pid editor)" | head -n 1)"
    xdotool windowfocus --sync "$editor_window"
}

checks() {
    "$DESKTOP_PYTHON" "$here/scaling_checks.py" --pid "$(desktop_pid velquin)" \
        --preferences "$XDG_CONFIG_HOME/velquin/preferences.json" \
        --log "$DESKTOP_LOGS/velquin.log" --output "$output" "$@"
}

end_group() {
    desktop_end velquin
    desktop_end editor
}

echo "== scaled: Xft.dpi 192, mousepad under GDK_SCALE=2"
echo 'Xft.dpi: 192' | xrdb -merge
GDK_SCALE=2 GDK_DPI_SCALE=0.5 desktop_start_editor "$DESKTOP_DIR/sample.txt"
desktop_start_velquin "$velquin"
focus_editor
checks --editor-scale 2 --monitor 0,0,1280,800 --panel-at 1000,600
desktop_end editor
# A Qt editor at its own scale factor reports its positions in its own units too.
desktop_spawn featherpad env QT_SCALE_FACTOR=2 QT_FONT_DPI=96 featherpad "$DESKTOP_DIR/sample.txt"
wait_until 30 "FeatherPad's window" xdotool search --onlyvisible --pid "$(desktop_pid featherpad)"
checks --editor FeatherPad --whole-text --editor-scale 2 --monitor 0,0,1280,800
desktop_end featherpad
end_group
echo 'Xft.dpi: 96' | xrdb -merge

echo "== Qt's scale factor: velquin at QT_SCALE_FACTOR=2, mousepad unscaled"
desktop_start_editor "$DESKTOP_DIR/sample.txt"
QT_SCALE_FACTOR=2 desktop_start_velquin "$velquin"
focus_editor
checks --monitor 0,0,1280,800 --panel-at 1000,600
end_group

echo "== mixed: the right monitor at 2 for velquin, mousepad on it"
xrandr --setmonitor '*A' 640/169x800/211+0+0 screen >/dev/null
xrandr --setmonitor B 640/169x800/211+640+0 none >/dev/null
desktop_start_editor "$DESKTOP_DIR/sample.txt"
QT_SCREEN_SCALE_FACTORS="A=1;B=2" desktop_start_velquin "$velquin"
focus_editor
xdotool windowmove --sync "$editor_window" 640 0 windowsize --sync "$editor_window" 640 500
checks --monitor 0,0,640,800 --monitor 640,0,640,800 --panel-at 1000,600 --panel-at 300,600
end_group
