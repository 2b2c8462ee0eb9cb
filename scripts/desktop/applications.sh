# shellcheck shell=bash
# Sourced after lib.sh: the applications people use, on the throwaway desktop, each showing a text
# with a word to select.
#   desktop_start_applications TEXT   gedit, FeatherPad, xterm and Firefox (in a page's text
#                                     area) showing TEXT, each up with a window and on the
#                                     accessibility bus (xterm is not on it)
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
    desktop_start_firefox "$text"
}

# A profile of its own that skips what a first start shows (welcome and privacy tabs, the
# data-reporting bar, which moves the page), and a page whose text area holds TEXT and has the
# focus.
desktop_start_firefox() {
    local profile="$DESKTOP_DIR/firefox-profile"
    mkdir -p "$profile"
    cat >"$profile/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.auto", false);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
PREFS
    printf '<!doctype html><title>Velquin test page</title>\n' >"$DESKTOP_DIR/page.html"
    printf '<textarea autofocus rows="4" cols="50" style="font-size: 20px">%s</textarea>\n' \
        "$1" >>"$DESKTOP_DIR/page.html"
    desktop_start_application firefox Firefox firefox-esr --no-remote --new-instance \
        --profile "$profile" "file://$DESKTOP_DIR/page.html"
}
