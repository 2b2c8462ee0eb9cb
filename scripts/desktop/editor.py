#!/usr/bin/python3
"""A text editor on the test desktop (mousepad unless told otherwise), over the accessibility bus:
its text area's text and selection, points over its characters and menu bar, selecting a word
with a double-click, its window. Importable by the desktop tests and figures; the module-level
functions speak of mousepad."""

import time

import pyatspi

import gesture
import gtk4
import ktexteditor

SELECT_ATTEMPTS = 3
# Longer than the toolkits' double-click time: clicks further apart are no triple click.
CLICK_GAP = 0.6


# A browser's text area is an entry; the editors' documents are text.
TEXT_ROLES = {"Firefox": pyatspi.ROLE_ENTRY}


class Editor:
    def __init__(self, name):
        self.name = name  # the application's name on the accessibility bus
        self.role = TEXT_ROLES.get(name, pyatspi.ROLE_TEXT)

    def application(self):
        return gesture.application(lambda candidate: candidate.name == self.name)

    def text_area(self):
        """The first showing text element of the application: its document (or None)."""
        app = self.application()
        if app is None:
            return None
        newer_gtk = gtk4.is_gtk4(app)
        for node in gesture.walk(app):
            if node.getRole() == self.role and gtk4.shown(node, newer_gtk):
                return node
        return None

    def text(self):
        return self.text_area().queryText().getText(0, -1)

    def selection(self):
        """(start, end) of the text area's first selection, or None."""
        area = self.text_area().queryText()
        if area.getNSelections() == 0:
            return None
        start, end = area.getSelection(0)
        return (start, end) if start != end else None

    def character_point(self, offset):
        """Screen point over the middle of the character at offset, or None while it has no
        extents."""
        area = self.text_area()
        if gtk4.is_gtk4(self.application()):
            x, y, width, height = gtk4.screen_character_extents(area, offset, self.window())
        elif self.name in ktexteditor.APPLICATIONS:
            x, y, width, height = ktexteditor.screen_character_extents(area, offset)
        else:
            x, y, width, height = area.queryText().getCharacterExtents(offset,
                                                                       pyatspi.DESKTOP_COORDS)
        return (x + width // 2, y + height // 2) if width > 0 and height > 0 else None

    def select_word(self, start, end):
        """Double-clicks the word text()[start:end]; True once the editor reports it selected. A
        loaded machine can stretch the two clicks past the double-click time, so a miss is tried
        again."""
        # A click into a selection collapses it in a browser: a word selected already stays so.
        if self.selection() == (start, end):
            return True
        middle = (start + end) // 2
        x, y = gesture.wait_for("the word's place", lambda: self.character_point(middle), 15)
        gesture.move_pointer(x, y)
        for _ in range(SELECT_ATTEMPTS):
            gesture.xdotool("click", "--repeat", "2", "--delay", "60", "1")
            try:
                gesture.wait_for("the selection", lambda: self.selection() == (start, end), 3)
                return True
            except TimeoutError:
                gesture.xdotool("click", "1")  # a lone click clears a partial selection
                time.sleep(CLICK_GAP)
        return False

    def clear_selection(self):
        """Clicks at the end of the document, leaving the caret there and nothing selected."""
        end = len(self.text().rstrip("\n"))
        x, y = gesture.wait_for("the last character's place",
                                lambda: self.character_point(end - 1), 15)
        gesture.move_pointer(x + 40, y)
        gesture.xdotool("click", "1")
        gesture.wait_for("no selection", lambda: self.selection() is None, 5)

    def menu_bar_item(self, name):
        """The showing top-level menu of the editor's menu bar with that name, or None."""
        app = self.application()
        if app is None:
            return None
        for node in gesture.walk(app):
            if node.getRole() == pyatspi.ROLE_MENU_BAR and gesture.showing(node):
                for index in range(node.childCount):
                    child = node.getChildAtIndex(index)
                    if child is not None and child.name == name:
                        return child
        return None

    def window(self):
        """The X window of the editor's first showing frame (by its process), or None."""
        app = self.application()
        if app is None:
            return None
        windows = gesture.xdotool("search", "--onlyvisible", "--pid",
                                  str(app.get_process_id())).split()
        return windows[0] if windows else None

    def bring_to_front(self):
        """Raises the editor's window and gives it the keyboard focus, as a click on it would."""
        window = gesture.wait_for("%s's window" % self.name, self.window, 15)
        gesture.xdotool("windowactivate", "--sync", window)
        gesture.wait_for("%s in front" % self.name,
                         lambda: gesture.focused_window() == window or
                         gesture.xdotool("getactivewindow").strip() == window, 15)
        return window


MOUSEPAD = Editor(gesture.EDITOR)


def application():
    return MOUSEPAD.application()


def text_area():
    return MOUSEPAD.text_area()


def text():
    return MOUSEPAD.text()


def selection():
    return MOUSEPAD.selection()


def character_point(offset):
    return MOUSEPAD.character_point(offset)


def select_word(start, end):
    return MOUSEPAD.select_word(start, end)


def menu_bar_item(name):
    return MOUSEPAD.menu_bar_item(name)


def centre(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + width // 2, y + height // 2
