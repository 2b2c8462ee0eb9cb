#!/usr/bin/python3
"""The editor (mousepad) on the test desktop, over the accessibility bus: its text area's text
and selection, points over its characters and menu bar, selecting a word with a double-click.
Importable by the desktop tests and figures."""

import pyatspi

import gesture

SELECT_ATTEMPTS = 3


def application():
    return gesture.application(lambda candidate: candidate.name == gesture.EDITOR)


def text_area():
    app = application()
    if app is None:
        return None
    for node in gesture.walk(app):
        if node.getRole() == pyatspi.ROLE_TEXT and gesture.showing(node):
            return node
    return None


def text():
    return text_area().queryText().getText(0, -1)


def selection():
    """(start, end) of the text area's first selection, or None."""
    area = text_area().queryText()
    if area.getNSelections() == 0:
        return None
    start, end = area.getSelection(0)
    return (start, end) if start != end else None


def character_point(offset):
    """Screen point over the middle of the character at offset, or None while it has no extents."""
    x, y, width, height = text_area().queryText().getCharacterExtents(offset,
                                                                     pyatspi.DESKTOP_COORDS)
    return (x + width // 2, y + height // 2) if width > 0 and height > 0 else None


def select_word(start, end):
    """Double-clicks the word text()[start:end]; True once the editor reports it selected. A loaded
    machine can stretch the two clicks past the double-click time, so a miss is tried again."""
    x, y = gesture.wait_for("the word's place", lambda: character_point((start + end) // 2), 15)
    gesture.move_pointer(x, y)
    for _ in range(SELECT_ATTEMPTS):
        gesture.xdotool("click", "--repeat", "2", "--delay", "60", "1")
        try:
            gesture.wait_for("the selection", lambda: selection() == (start, end), 3)
            return True
        except TimeoutError:
            gesture.xdotool("click", "1")  # a lone click clears a partial selection
    return False


def menu_bar_item(name):
    """The showing top-level menu of the editor's menu bar with that name, or None."""
    app = application()
    if app is None:
        return None
    for node in gesture.walk(app):
        if node.getRole() == pyatspi.ROLE_MENU_BAR and gesture.showing(node):
            for index in range(node.childCount):
                child = node.getChildAtIndex(index)
                if child is not None and child.name == name:
                    return child
    return None


def centre(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + width // 2, y + height // 2
