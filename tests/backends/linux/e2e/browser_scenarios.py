#!/usr/bin/python3
"""Scenarios of velquin in the browsers on the test desktop. Chromium puts its pages on the
accessibility bus only once a client asks for them, which velquin does: the first gesture over
its page finds the word selected there. Then, in Chromium's text area, Firefox's address bar and
a Firefox contenteditable area: a selected word alone is translated, left Option pastes over it
and, with nothing selected, at the caret, and the typing mode's Enter pastes at the caret, with the
user's clipboard intact after each."""

import os
import re
import sys

import editor_scenarios
import scenarios
from scenarios import check, eventually, passed, translation

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import browser  # noqa: E402
import editor  # noqa: E402
import gesture  # noqa: E402

TEXT = "Hello world. Velquin translates the text under the pointer."
WORD = editor_scenarios.WORD
WAIT = scenarios.desktop_checks.WAIT
STATS = re.compile(r"capture stats: (\d+) accessibility requests, ([\d.]+) ms")


class BrowserScenarios:
    def __init__(self, session):
        self.session = session

    def check_chromium_first_gesture(self):
        """With only Chromium's frames on the bus, a gesture over its page finds the word the
        page selected: velquin asked for the page."""
        chromium = editor.Editor("Chromium")
        app = gesture.wait_for("Chromium on the bus", chromium.application, WAIT)
        check(browser.frames_only(app), "Chromium's pages are on the bus before any gesture")
        passed("Chromium shows only its frames on the bus")
        window = chromium.bring_to_front()
        x, y, width, height = gesture.window_geometry(window)
        gesture.move_pointer(x + width // 2, y + height // 2)
        passed("pointer over the middle of Chromium's page, %r selected there" % WORD)
        with self.session.user_clipboard():
            self.session.gesture_until(translation(WORD))
            self.session.check_sent_alone(WORD)
            self.session.check_clipboard_kept("the first gesture over Chromium")
        counted = [match for match in map(STATS.match, self.session.log.texts()) if match]
        check(not browser.frames_only(app), "Chromium's pages are still not on the bus")
        if counted:
            print("note: the first capture over Chromium made %s accessibility requests in "
                  "%s ms" % counted[0].groups(), flush=True)

    def fields(self):
        return (browser.chromium_text_area(),
                browser.BrowserField("Firefox", "a Firefox contenteditable area",
                                     browser.in_shown_page),
                browser.BrowserField("Firefox", "Firefox's address bar", browser.address_bar))

    def run_capture(self):
        self.session.run("Chromium: the first gesture exposes its page",
                         self.check_chromium_first_gesture)
        for field in self.fields():
            scenario = editor_scenarios.EditorScenarios(self.session, field.name)
            scenario.editor = field
            if field.title == "Firefox's address bar":
                self.session.run("%s holds the text" % field.title,
                                 lambda: self.type_text(field))
            else:
                self.session.run("%s: a selected word" % field.title,
                                 scenario.check_selected_word)
            self.session.run("%s: left Option pastes over the selection" % field.title,
                             scenario.check_paste_over_selection)
            self.session.run("%s: with nothing selected left Option pastes at the caret"
                             % field.title, lambda field=field: self.check_paste_at_caret(field))

    def check_paste_at_caret(self, field):
        """The caret at the end, nothing selected, the pointer over the first sentence: its
        translation goes in at the caret."""
        field.bring_to_front()
        field.clear_selection()
        before = field.text()
        caret = field.text_area().queryText().caretOffset
        sentence = before[:before.index(". ") + 1]
        expected = before[:caret] + translation(sentence) + before[caret:]
        gesture.move_pointer(*field.character_point(2))
        passed("caret at %d of %s, pointer over %r" % (caret, field.title, sentence))
        with self.session.user_clipboard():
            self.session.gesture_until(translation(sentence), then=lambda: gesture.xdotool(
                "keydown", "Alt_L", "keyup", "Alt_L"))

            def pasted():
                now = field.text()
                return None if now == expected else "it reads %r" % now
            eventually("the translation at the caret", pasted)
            passed("left Option put the translation at the caret: %r" % expected)
            self.session.check_clipboard_kept("pasting at the caret")

    def type_text(self, field):
        """The address bar shows the page's address: the text is typed in, as a user would."""
        field.bring_to_front()
        gesture.xdotool("key", "ctrl+a")
        gesture.xdotool("type", "--delay", "20", TEXT)
        gesture.wait_for("the typed text", lambda: field.text() == TEXT, WAIT)
        passed("%s reads %r" % (field.title, field.text()))
