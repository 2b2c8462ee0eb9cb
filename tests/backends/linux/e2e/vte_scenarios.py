#!/usr/bin/python3
"""Scenarios of velquin in GNOME Terminal (VTE, on the accessibility bus) on the test desktop:
with nothing selected, the line under the pointer is translated, the rows it wraps onto joined;
left Option pastes nothing into the terminal, and no key from velquin ever reaches it; the user's
clipboard is intact."""

import os
import sys

import pyatspi

from scenarios import check, eventually, passed, translation

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import gesture  # noqa: E402

CONTROL_KEY = "k"  # typed at the end: the recorder must see it, or its silence shows nothing
COLUMNS = 40  # the terminal's width: the text's first line wraps there


class VteScenarios:
    def __init__(self, session, text):
        self.session = session
        self.text = text  # the terminal's first line, longer than a row
        self.pid = session.options.terminal_pid
        self.recording = session.options.terminal_recording

    def run_all(self):
        self.session.run("GNOME Terminal: the line under the pointer, Option pastes no key",
                         self.check_line_under_pointer)

    def received(self):
        with open(self.recording, "rb") as recording:
            return recording.read()

    def terminal(self):
        app = gesture.application_of_pid(self.pid)
        for node in gesture.walk(app) if app is not None else ():
            if node.getRole() == pyatspi.ROLE_TERMINAL and gesture.showing(node):
                return node
        return None

    def bring_to_front(self):
        window = gesture.wait_for("the terminal's window", lambda: gesture.xdotool(
            "search", "--onlyvisible", "--pid", str(self.pid)).split(), 15)[0]
        gesture.xdotool("windowactivate", "--sync", window)
        # GTK 3 gives the keyboard focus to a window of its own inside the terminal's.
        gesture.wait_for("the terminal in front",
                         lambda: gesture.xdotool("getactivewindow").strip() == window, 15)

    def check_line_under_pointer(self):
        self.bring_to_front()
        screen = gesture.wait_for("the terminal's text", self.terminal, 15).queryText()
        # A character of the row the line wraps onto.
        offset = screen.getText(0, -1).index(self.text) + COLUMNS + 3
        x, y, width, height = screen.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        first_row_y = screen.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)[1]
        check(y > first_row_y, "the terminal's first line does not wrap: %r" % screen.getText(0, -1))
        gesture.move_pointer(x + width // 2, y + height // 2)
        before = self.received()
        passed("pointer over the second row of the terminal's wrapped first line at %d,%d"
               % (x + width // 2, y + height // 2))
        with self.session.user_clipboard():
            try:
                self.session.gesture_until(translation(self.text), then=lambda: gesture.xdotool(
                    "keydown", "Alt_L", "keyup", "Alt_L"))
                self.session.check_sent_alone(self.text)
            finally:
                received = self.received()[len(before):]
            check(received == b"", "the terminal received %r during the gesture" % received)
            passed("the terminal received no key, left Option included")
            self.session.check_clipboard_kept("capturing the terminal's line")
        gesture.xdotool("type", CONTROL_KEY)
        eventually("the recorder reading a typed key", lambda: None if self.received()[
            len(before):] == CONTROL_KEY.encode() else "it read %r" % self.received())
        passed("a key typed afterwards does reach the terminal's recorder")
