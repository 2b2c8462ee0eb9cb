#!/usr/bin/python3
"""Checks velquin's typing mode on the test desktop, with mousepad focused at the end of its first
line: Alt+space opens the panel, the text typed is translated once typing pauses, and Enter pastes
the translation into mousepad. Prints a line per check; exits 1 with the reason on the first
failure."""

import argparse
import os
import re
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import gesture  # noqa: E402

TRAY_MENU = os.path.join(os.path.dirname(gesture.__file__), "tray_menu.py")

WAIT = 15  # seconds; generous, for a loaded two-core machine


def requests(endpoint_log):
    with open(endpoint_log, encoding="utf-8") as log:
        return log.read()


def translated_texts(endpoint_log):
    return re.findall(r"GET /translate_a/single\?\S*&q=([^ &]*)", requests(endpoint_log))


def editor_text():
    app = gesture.application(lambda candidate: candidate.name == gesture.EDITOR)
    for node in gesture.walk(app) if app is not None else []:
        if node.getRole() == pyatspi.ROLE_TEXT and gesture.showing(node):
            return node.queryText().getText(0, -1)
    return None


def replies(velquin_log):
    """The translation replies velquin has logged: the client logs each reply as it came."""
    with open(velquin_log, encoding="utf-8", errors="replace") as log:
        return re.findall(r'\[\[\["\[\w+\] Hello"', log.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--endpoint-log", required=True)
    parser.add_argument("--velquin-log", required=True)
    args = parser.parse_args()
    try:
        gesture.wait_for("mousepad's document", lambda: editor_text() == "Dear \n", WAIT)
        gesture.xdotool("key", "End")
        before = set(gesture.visible_windows(args.pid))
        gesture.xdotool("key", "alt+space")
        gesture.wait_for("the panel", lambda: set(gesture.visible_windows(args.pid)) - before,
                         WAIT)
        gesture.wait_for("the opening's analytics", lambda: "/OpenedSpotlightTranslation" in
                         requests(args.endpoint_log), WAIT)
        print("ok: Alt+space opens the panel", flush=True)

        # Keys 50 ms apart: the pause after the last one alone asks for a translation.
        gesture.xdotool("type", "--delay", "50", "Hello")
        gesture.wait_for("a translation", lambda: translated_texts(args.endpoint_log), WAIT)
        texts = translated_texts(args.endpoint_log)
        if texts != ["Hello"]:
            raise AssertionError("translated %r, not the whole word once" % texts)
        gesture.wait_for("the reply", lambda: replies(args.velquin_log), WAIT)
        print("ok: the pause after typing translates the text", flush=True)

        # The reply reaches the panel through the main queue; Enter before it shows asks for a
        # translation again instead of pasting, so a slow machine may need another Enter.
        pasted = None
        for attempt in range(3):
            answered = len(replies(args.velquin_log))
            gesture.xdotool("key", "Return")
            try:
                pasted = gesture.wait_for(
                    "the paste", lambda: re.fullmatch(r"Dear \[\w+\] Hello\n",
                                                      editor_text() or ""), 5)
                break
            except TimeoutError:
                print("note: no paste after Enter %d; waiting for the next reply" % (attempt + 1),
                      flush=True)
                gesture.wait_for("the next reply",
                                 lambda: len(replies(args.velquin_log)) > answered, WAIT)
        if pasted is None:
            raise AssertionError("Enter pasted nothing in 3 attempts")
        print("ok: Enter pastes %r into mousepad" % pasted.group(0), flush=True)

        # A shortcut recorded in the keyboard preferences takes Alt+space's place at once.
        before = set(gesture.visible_windows(args.pid))
        subprocess.run([sys.executable, TRAY_MENU, "click", "Keyboard Preferences..."],
                       check=True, timeout=WAIT)
        window = gesture.wait_for("the keyboard preferences",
                                  lambda: set(gesture.visible_windows(args.pid)) - before, WAIT)
        gesture.xdotool("windowfocus", "--sync", sorted(window)[0])
        # The recorder stores the shortcut as the key goes down and the binder grabs it then;
        # until that has happened the key only records it again.
        opened = requests(args.endpoint_log).count("/OpenedSpotlightTranslation")
        pressed = []

        def opens_on_recorded_shortcut():
            if not pressed or time.monotonic() - pressed[-1] > 1:
                gesture.xdotool("key", "ctrl+alt+t")
                pressed.append(time.monotonic())
            return requests(args.endpoint_log).count("/OpenedSpotlightTranslation") > opened
        gesture.wait_for("the panel on the recorded shortcut", opens_on_recorded_shortcut, WAIT)
        opened = requests(args.endpoint_log).count("/OpenedSpotlightTranslation")
        gesture.xdotool("key", "alt+space")
        gesture.xdotool("key", "ctrl+alt+t")
        gesture.wait_for("the panel on the recorded shortcut", lambda: requests(
            args.endpoint_log).count("/OpenedSpotlightTranslation") > opened, WAIT)
        if requests(args.endpoint_log).count("/OpenedSpotlightTranslation") != opened + 1:
            raise AssertionError("Alt+space still opens the panel after Ctrl+Alt+T was recorded")
        print("ok: the recorded Ctrl+Alt+T opens the panel in place of Alt+space", flush=True)
    except (TimeoutError, AssertionError) as failure:
        print("FAIL: %s (mousepad shows %r)" % (failure, editor_text()), flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
