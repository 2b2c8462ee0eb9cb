#!/usr/bin/python3
"""The browsers on the test desktop over the accessibility bus: an editable element of a page or
the address bar, as a text editor to the tests and figures (see editor.py), and whether Chromium's
pages are on the bus yet. Importable by the desktop tests and figures."""

import pyatspi

import editor
import gesture

WAIT = 15


def editable(node):
    return node.getState().contains(pyatspi.STATE_EDITABLE)


def in_shown_page(app):
    """The first editable element inside the page the browser shows."""
    for node in gesture.walk(app):
        if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and gesture.showing(node):
            for inner in gesture.walk(node):
                if inner is not node and editable(inner) and gesture.showing(inner):
                    return inner
    return None


def address_bar(app):
    for node in gesture.walk(app):
        if node.getRole() == pyatspi.ROLE_COMBO_BOX and editable(node) and gesture.showing(node):
            return node
    return None


class BrowserField(editor.Editor):
    """An editable element of a browser, found by `find` in its application and kept while it
    shows; brought to the front with the keyboard focus in it, as a click at its end would."""

    def __init__(self, name, title, find):
        super().__init__(name)
        self.title = title
        self.find = find
        self.node = None

    def text_area(self):
        try:
            if self.node is not None and gesture.showing(self.node):
                return self.node
        except Exception:  # gone with its page
            pass
        app = self.application()
        self.node = self.find(app) if app is not None else None
        return self.node

    def character_point(self, offset):
        # Chromium tells a text's character extents some time after the first ask.
        return gesture.wait_for("the place of character %d in %s" % (offset, self.title),
                                lambda: super(BrowserField, self).character_point(offset), WAIT)

    def bring_to_front(self):
        window = super().bring_to_front()
        field = gesture.wait_for("%s on the bus" % self.title, self.text_area, WAIT)
        if not typing_goes_into(field):
            x, y, width, height = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            gesture.move_pointer(x + width - 10, y + min(height // 2, 15))
            gesture.xdotool("click", "1")
            gesture.wait_for("the keyboard focus in %s" % self.title,
                             lambda: typing_goes_into(self.text_area()), WAIT)
        return window


def typing_goes_into(field):
    """Whether the field or the page holding it has the keyboard focus: Gecko gives the focused
    state of a contenteditable area to its document."""
    node = field
    while node is not None and node.getRole() != pyatspi.ROLE_FRAME:
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return True
        if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
            return False
        node = node.parent
    return False


def frames_only(app):
    """Whether the application's frames show no child: its pages are not on the bus."""
    for index in range(app.childCount):
        frame = app.getChildAtIndex(index)
        if frame is not None and frame.childCount > 0 and frame.getChildAtIndex(0) is not None:
            return False
    return True


def chromium_text_area():
    return BrowserField("Chromium", "Chromium's text area", in_shown_page)


def editor_named(name):
    """The text of the application named so on the bus as an editor: Chromium's is its page's
    text area."""
    return chromium_text_area() if name == "Chromium" else editor.Editor(name)
