#!/usr/bin/python3
"""Scenarios of velquin's typing mode in the text editors on the test desktop: under openbox, which
keeps Alt+space, a shortcut recorded in the keyboard preferences (Ctrl+Alt+T) opens the panel;
what is typed there is translated and Enter pastes the translation at the editor's caret, every
time of ROUNDS, with the user's clipboard intact after each."""

import os
import re
import subprocess
import sys
import time

import scenarios
from scenarios import CheckFailed, check, passed, translation

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import editor  # noqa: E402
import gesture  # noqa: E402

TRAY_MENU = os.path.join(os.path.dirname(gesture.__file__), "tray_menu.py")
WAIT = scenarios.desktop_checks.WAIT
SHORTCUT = "ctrl+alt+t"
WORDS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
FAILURES_BEFORE_GIVING_UP = 2
PASTE_WAIT = 5  # seconds for one Enter to paste, before the next is tried
ENTERS = 3
GESTURE_INTERVAL = 0.6  # seconds between two presses of Control that are no gesture


def opened(endpoint_log):
    """How often the panel has opened: each opening posts an analytics event."""
    with open(endpoint_log, encoding="utf-8") as log:
        return log.read().count("/OpenedSpotlightTranslation")


class TypingScenarios:
    def __init__(self, session):
        self.session = session
        self.endpoint_log = session.options.endpoint_log

    def record_shortcut(self):
        pid = self.session.pid
        before = set(gesture.visible_windows(pid))
        subprocess.run([sys.executable, TRAY_MENU, "click", "Keyboard Preferences..."],
                       check=True, timeout=WAIT)
        window = gesture.wait_for("the keyboard preferences",
                                  lambda: set(gesture.visible_windows(pid)) - before, WAIT)
        gesture.xdotool("windowactivate", "--sync", sorted(window)[0])
        # The recorder stores the shortcut as the key goes down and the binder grabs it then;
        # until that has happened the key only records it again.
        count = opened(self.endpoint_log)
        pressed = []

        def opens_on_recorded_shortcut():
            if not pressed or time.monotonic() - pressed[-1] > 1:
                gesture.xdotool("key", SHORTCUT)
                pressed.append(time.monotonic())
            return opened(self.endpoint_log) > count
        gesture.wait_for("the panel on the recorded shortcut", opens_on_recorded_shortcut, WAIT)
        # The panel's event can reach the endpoint before its window shows on a loaded machine:
        # Escape is for the panel once it shows and has the keyboard.
        panel = gesture.wait_for("the panel's window",
                                 lambda: set(gesture.visible_windows(pid)) - window - before, WAIT)
        gesture.wait_for("the panel to have the keyboard",
                         lambda: gesture.focused_window() in panel, WAIT)
        gesture.xdotool("key", "Escape")
        gesture.wait_for("the panel to close",
                         lambda: set(gesture.visible_windows(pid)) == window | before, WAIT)
        # openbox closes the window in front on Alt+F4, as it would for a user.
        gesture.xdotool("windowactivate", "--sync", sorted(window)[0], "key", "alt+F4")
        gesture.wait_for("the keyboard preferences to close",
                         lambda: not gesture.visible_windows(pid), WAIT)
        passed("%s recorded in the keyboard preferences opens the panel" % SHORTCUT)

    def run_all(self, names):
        self.session.run("the typing mode's shortcut", self.record_shortcut)
        for name in names:
            self.session.run("%s: the typing mode pastes at the caret %d times out of %d"
                             % (name, len(WORDS), len(WORDS)),
                             lambda name=name: self.check_pastes(editor.Editor(name)))

    def check_pastes(self, editor_, words=tuple(WORDS)):
        editor_.bring_to_front()
        gesture.xdotool("key", "ctrl+End")
        # Control tapped and pressed again within 0.4 s is the gesture, whatever keys came with it.
        time.sleep(GESTURE_INTERVAL)
        failures = []
        with self.session.user_clipboard():
            for round_, word in enumerate(words, 1):
                try:
                    self.paste_once(editor_, word)
                    self.session.check_clipboard_kept("pasting %r" % word)
                except (CheckFailed, TimeoutError) as error:
                    failures.append("round %d: %s" % (round_, error))
                    print("round %d failed: %s\nvelquin's log during the round:\n  %s" % (
                        round_, error, "\n  ".join(self.session.log.texts())), flush=True)
                    if len(failures) >= FAILURES_BEFORE_GIVING_UP:
                        break
                    gesture.xdotool("key", "Escape")
                    editor_.bring_to_front()
                    time.sleep(GESTURE_INTERVAL)
        check(not failures, "%d of %d rounds failed, the first %s" % (
            len(failures), round_, failures[0] if failures else ""))
        passed("%d pastes at the caret in %s" % (len(words), editor_.name))

    def paste_once(self, editor_, word):
        pid = self.session.pid
        area = editor_.text_area().queryText()
        before, caret = area.getText(0, -1), area.caretOffset
        expected = before[:caret] + translation(word) + before[caret:]
        count = opened(self.endpoint_log)
        gesture.xdotool("key", SHORTCUT)
        gesture.wait_for("the panel", lambda: opened(self.endpoint_log) > count and
                         gesture.visible_windows(pid), WAIT)
        self.session.log.mark()
        # Keys 50 ms apart: the pause after the last one alone asks for a translation.
        gesture.xdotool("type", "--delay", "50", word)
        reply = re.compile(r'^\[\[\["%s"' % re.escape(translation(word)))
        self.session.log.wait_for(reply.match, WAIT)
        # The reply reaches the panel through the main queue; Enter before it shows asks for a
        # translation again instead of pasting, so a slow machine may need another Enter.
        for attempt in range(1, ENTERS + 1):
            gesture.xdotool("key", "Return")
            try:
                gesture.wait_for("the paste", lambda: editor_.text() == expected, PASTE_WAIT)
                break
            except TimeoutError:
                # Once the panel is gone another Enter would go to the editor.
                if attempt == ENTERS or not gesture.visible_windows(pid):
                    raise CheckFailed(
                        "%d Enters pasted nothing: %s reads %r, the panel is %s; %s (%s's "
                        "window is %s)" % (
                            attempt, editor_.name, editor_.text(),
                            "shown" if gesture.visible_windows(pid) else "closed",
                            gesture.windows_in_play(), editor_.name, editor_.window()))
                print("note: no paste after Enter %d" % attempt, flush=True)
        gesture.wait_for("the panel to close", lambda: not gesture.visible_windows(pid), WAIT)
        passed("Enter pasted %r at offset %d of %s" % (translation(word), caret, editor_.name))
