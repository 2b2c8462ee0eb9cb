#!/usr/bin/python3
"""Scenarios of velquin in a text editor on the test desktop (mousepad, gedit, FeatherPad, a
Firefox text area): a selected word alone is translated, left Option pastes the translation over
it, with nothing selected the sentence under the pointer is translated, a menu bar item's title is, and the
user's clipboard is intact after each. Also gedit's ☰ menu and its Preferences dialog, a notebook of pages of check
boxes."""

import os
import sys

import pyatspi

import scenarios
from scenarios import check, eventually, passed, translation

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import editor  # noqa: E402
import gesture  # noqa: E402

WORD = "world"
MENU = "File"
MENU_BARS = ("mousepad", "FeatherPad")  # gedit has none
# Qt 5's plain text views answer no character at a point.
NO_CHARACTER_AT_POINT = ("FeatherPad",)
WAIT = scenarios.desktop_checks.WAIT


class EditorScenarios:
    def __init__(self, session, name):
        self.session = session
        self.name = name
        self.editor = editor.Editor(name)

    def run_all(self):
        self.session.run("%s: a selected word" % self.name, self.check_selected_word)
        self.session.run("%s: left Option pastes over the selection" % self.name,
                         self.check_paste_over_selection)
        self.session.run("%s: no selection, the sentence under the pointer" % self.name,
                         self.check_sentence_under_pointer)
        if self.name in MENU_BARS:
            self.session.run("%s: a menu bar item's title" % self.name, self.check_menu_title)

    def point_at_word(self):
        self.editor.bring_to_front()
        start = self.editor.text().index(WORD)
        check(self.editor.select_word(start, start + len(WORD)),
              "double-clicking %r selected %r; %s" % (WORD, self.editor.selection(),
                                                      gesture.windows_in_play()))
        x, y = self.editor.character_point(start + len(WORD) // 2)
        gesture.move_pointer(x, y)
        passed("%r selected in %s, pointer over it at %d,%d" % (WORD, self.name, x, y))

    def capture_selected_word(self):
        self.point_at_word()
        self.session.gesture_until(translation(WORD))
        self.session.check_sent_alone(WORD)

    def check_selected_word(self):
        with self.session.user_clipboard():
            self.capture_selected_word()
            self.session.check_clipboard_kept("capturing the selection")

    def check_paste_over_selection(self):
        self.editor.bring_to_front()
        before = self.editor.text()
        start = before.index(WORD)
        expected = before[:start] + translation(WORD) + before[start + len(WORD):]
        with self.session.user_clipboard():
            self.point_at_word()
            self.session.gesture_until(translation(WORD), then=lambda: gesture.xdotool(
                "keydown", "Alt_L", "keyup", "Alt_L"))

            def pasted():
                now = self.editor.text()
                return None if now == expected else "the document reads %r" % now
            eventually("the translation in place of the selection", pasted)
            passed("left Option put the translation over the selection: %r" % expected.strip())
            self.session.check_clipboard_kept("pasting")

    def check_sentence_under_pointer(self):
        self.editor.bring_to_front()
        self.editor.clear_selection()
        text = self.editor.text()
        x, y = self.editor.character_point(2)
        # The document holds two sentences; where no character can be told, its whole text.
        expected = text if self.name in NO_CHARACTER_AT_POINT else text[:text.index(". ") + 1]
        gesture.move_pointer(x, y)
        passed("nothing selected in %s, pointer over its first sentence at %d,%d" %
               (self.name, x, y))
        with self.session.user_clipboard():
            self.session.gesture_until(translation(expected))
            self.session.check_sent_alone(expected)
            self.session.check_clipboard_kept("capturing the sentence")

    def check_menu_title(self):
        self.editor.bring_to_front()
        self.editor.clear_selection()
        item = gesture.wait_for("%s's %s menu" % (self.name, MENU),
                                lambda: self.editor.menu_bar_item(MENU), WAIT)
        # Of the element's own texts the longest is the one to translate; the title on a tie.
        own = max([item.name, item.description], key=len)
        x, y = left_of_centre(item)
        gesture.move_pointer(x, y)
        passed("pointer over %s's %r menu at %d,%d, no selection" % (self.name, MENU, x, y))
        with self.session.user_clipboard():
            self.session.gesture_until(translation(own))
            self.session.check_sent_alone(own)
            self.session.check_clipboard_kept("capturing a menu's title")


def showing_named(app, role, name=None):
    return [node for node in gesture.walk(app)
            if node.getRole() == role and gesture.showing(node) and
            (name is None or node.name == name)]


def left_of_centre(node):
    """A point over the label of a check box, a menu item or a tab: left of its middle, where its
    text is."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + min(width // 4, 40), y + height // 2


class GeditDialogScenarios:
    """gedit has no menu bar: its ☰ button opens a popover menu, whose Preferences item opens a
    notebook of pages."""

    def __init__(self, session):
        self.session = session
        self.editor = editor.Editor("gedit")

    def run_all(self):
        self.session.run("gedit: an item of the ☰ menu", self.check_menu_item)
        self.session.run("gedit's Preferences: a check box of the first page",
                         self.check_first_page)
        self.session.run("gedit's Preferences: a check box of another page",
                         self.check_other_page)
        self.close_preferences()

    def open_menu(self):
        self.editor.bring_to_front()
        app = self.editor.application()
        # The header bar has two: the Open button's recent files, then the window's menu.
        buttons = showing_named(app, pyatspi.ROLE_TOGGLE_BUTTON, "Menu")
        menu = max(buttons, key=lambda button: button.queryComponent().getExtents(
            pyatspi.DESKTOP_COORDS).x)
        if not showing_named(app, pyatspi.ROLE_PUSH_BUTTON, "Preferences"):
            menu.queryAction().doAction(0)
        return gesture.wait_for("the ☰ menu", lambda: showing_named(
            app, pyatspi.ROLE_PUSH_BUTTON, "Preferences"), WAIT)[0]

    def check_menu_item(self):
        self.open_menu()
        item = gesture.wait_for("the menu's Find item", lambda: showing_named(
            self.editor.application(), pyatspi.ROLE_PUSH_BUTTON, "Find\u2026"), WAIT)[0]
        x, y = left_of_centre(item)
        gesture.move_pointer(x, y)
        passed("pointer over the ☰ menu's %r item at %d,%d" % (item.name, x, y))
        with self.session.user_clipboard():
            self.session.gesture_until(translation(item.name))
            self.session.check_clipboard_kept("capturing a menu item")

    def preferences(self):
        app = self.editor.application()
        for index in range(app.childCount):
            frame = app.getChildAtIndex(index)
            if frame is not None and frame.name == "Preferences" and gesture.showing(frame):
                return frame
        return None

    def open_preferences(self):
        if self.preferences() is None:
            self.open_menu().queryAction().doAction(0)
        dialog = gesture.wait_for("gedit's Preferences", self.preferences, WAIT)
        window = gesture.wait_for("the Preferences window", lambda: gesture.xdotool(
            "search", "--onlyvisible", "--name", "^Preferences$").split(), WAIT)[0]
        gesture.xdotool("windowactivate", "--sync", window)
        return dialog

    def check_box_under_pointer(self, dialog):
        boxes = sorted(showing_named(dialog, pyatspi.ROLE_CHECK_BOX),
                       key=lambda box: box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
        check(boxes, "the page shows no check box")
        box = boxes[0]
        x, y = left_of_centre(box)
        gesture.move_pointer(x, y)
        passed("pointer over the check box %r at %d,%d" % (box.name, x, y))
        return box

    def capture_check_box(self, dialog):
        box = self.check_box_under_pointer(dialog)
        with self.session.user_clipboard():
            self.session.gesture_until(translation(box.name))
            self.session.check_sent_alone(box.name)
            self.session.check_clipboard_kept("capturing a check box")

    def check_first_page(self):
        self.capture_check_box(self.open_preferences())

    def check_other_page(self):
        dialog = self.open_preferences()
        tabs = showing_named(dialog, pyatspi.ROLE_PAGE_TAB)
        check(len(tabs) > 1, "the Preferences show %d page tabs" % len(tabs))
        first = {box.name for box in showing_named(dialog, pyatspi.ROLE_CHECK_BOX)}
        gesture.move_pointer(*left_of_centre(tabs[1]))
        gesture.xdotool("click", "1")

        def switched():
            shown = {box.name for box in showing_named(dialog, pyatspi.ROLE_CHECK_BOX)}
            return None if shown and shown != first else "check boxes %r" % sorted(shown)
        eventually("the %r page" % tabs[1].name, switched)
        passed("switched to the %r page" % tabs[1].name)
        self.capture_check_box(dialog)

    def close_preferences(self):
        dialog = self.preferences()
        if dialog is None:
            return
        closes = showing_named(dialog, pyatspi.ROLE_PUSH_BUTTON, "Close")
        if closes:
            closes[0].queryAction().doAction(0)
        try:
            gesture.wait_for("the Preferences to close", lambda: self.preferences() is None, WAIT)
        except TimeoutError as error:
            print("note: %s" % error, flush=True)
