#!/usr/bin/python3
"""Scenarios of velquin in a terminal on the test desktop (xterm, which is not on the
accessibility bus): a word double-clicked, the PRIMARY selection, is translated, and the terminal
receives no key from velquin; the user's clipboard is intact."""

import os
import sys

from scenarios import check, eventually, passed, translation

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import gesture  # noqa: E402
import terminal  # noqa: E402

WORD = "world"
CONTROL_KEY = "k"  # typed after the gesture: the recorder must see it, or its silence shows nothing


class TerminalScenarios:
    def __init__(self, session, text):
        self.session = session
        self.text = text  # what the terminal shows on its first row
        self.terminal = terminal.Terminal(session.options.terminal_pid,
                                          session.options.terminal_recording)

    def run_all(self):
        self.session.run("xterm: a double-clicked word, no key sent", self.check_primary_word)

    def check_primary_word(self):
        self.terminal.bring_to_front()
        column = self.text.index(WORD)
        check(self.terminal.select_word(WORD, column, 0),
              "double-clicking %r in xterm left PRIMARY %r" % (WORD, terminal.primary()))
        gesture.move_pointer(*self.terminal.character_point(column + len(WORD) // 2, 0))
        before = self.terminal.received()
        passed("%r selected in xterm (PRIMARY), pointer over it; the terminal has read %r"
               % (WORD, before))
        with self.session.user_clipboard():
            try:
                self.session.gesture_until(translation(WORD))
                self.session.check_sent_alone(WORD)
            finally:
                received = self.terminal.received()[len(before):]
                if received:
                    print("note: during the gesture the terminal received %r" % received)
            check(received == b"", "the terminal received %r during the gesture" % received)
            passed("the terminal received no key")
            self.session.check_clipboard_kept("capturing the terminal's selection")
        check(terminal.primary() == WORD.encode(),
              "PRIMARY holds %r after the gesture" % terminal.primary())
        passed("PRIMARY still holds %r" % WORD)
        gesture.xdotool("type", CONTROL_KEY)
        eventually("the recorder reading a typed key", lambda: None if self.terminal.received()[
            len(before):] == CONTROL_KEY.encode() else "it read %r" % self.terminal.received())
        passed("a key typed afterwards does reach the terminal's recorder")
