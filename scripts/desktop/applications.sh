# shellcheck shell=bash
# Sourced after lib.sh: the applications people use, on the throwaway desktop, each showing a text
# with a word to select.
#   desktop_start_applications TEXT   gedit, FeatherPad, xterm and Firefox (in a page's text
#                                     area) showing TEXT, each up with a window and on the
#                                     accessibility bus (xterm is not on it)
#   desktop_start_chromium TEXT       Chromium, its page's text area showing TEXT (not on the
#                                     bus but for its frames)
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

# desktop_start_chromium TEXT [WORD]: Chromium, with a profile of its own that skips what a first
# start shows, on a page whose text area holds TEXT (WORD in it selected) and has the focus. It
# joins the accessibility bus with its frames only. The text area fills most of the window, so
# that the window's middle lies on it. As root Chromium runs only without its sandbox.
desktop_start_chromium() {
    local page="$DESKTOP_DIR/chromium-page.html" sandbox=()
    [ "$(id -u)" != 0 ] || sandbox=(--no-sandbox --test-type)
    printf '<!doctype html><title>Velquin test page</title>\n' >"$page"
    printf '<textarea autofocus style="font-size: 20px; width: 90vw; height: 80vh">%s</textarea>' \
        "$1" >>"$page"
    printf '<script>const area = document.querySelector("textarea"), word = "%s";\n' \
        "${2:-}" >>"$page"
    printf 'if (word) area.setSelectionRange(area.value.indexOf(word), ' >>"$page"
    printf 'area.value.indexOf(word) + word.length);</script>\n' >>"$page"
    desktop_start_application chromium Chromium chromium "${sandbox[@]}" \
        --user-data-dir="$DESKTOP_DIR/chromium-profile" --no-first-run \
        --no-default-browser-check --password-store=basic --disable-gpu --disable-sync \
        --disable-features=Translate,MediaRouter --window-position=0,0 --window-size=900,700 \
        "file://$page"
}

# A profile of its own that skips what a first start shows (welcome and privacy tabs, the
# data-reporting bar, which moves the page), and a page whose text area holds TEXT and has the
# focus; or, given PAGE, that page.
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
    local page="${2:-$DESKTOP_DIR/page.html}"
    if [ -z "${2:-}" ]; then
        printf '<!doctype html><title>Velquin test page</title>\n' >"$page"
        printf '<textarea autofocus rows="4" cols="50" style="font-size: 20px">%s</textarea>\n' \
            "$1" >>"$page"
    fi
    desktop_start_application firefox Firefox firefox-esr --no-remote --new-instance \
        --profile "$profile" "file://$page"
}
