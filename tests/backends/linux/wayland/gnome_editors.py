#!/usr/bin/python3
"""Text editors in the GNOME test session, over the accessibility bus and gnome-shell: where on the
screen a character lies, bringing an editor to the front, selecting a word with a double-click and
clearing the selection with mutter's own input. On Wayland a toolkit tells positions relative to
its window only; the window's place comes from gnome-shell."""

import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import editor  # noqa: E402
import gesture  # noqa: E402
import gnome_input  # noqa: E402
import gnome_shell  # noqa: E402
import gtk4  # noqa: E402

SELECT_ATTEMPTS = 3
CLICK_GAP = 0.6  # longer than the double-click time: clicks further apart are no triple click
WAIT = 15

# Where the origin of the window coordinates a toolkit tells lies in gnome-shell's rectangles:
# GTK 3 counts from its buffer (its shadow included), GTK 4 from its frame, Qt 5 from inside the
# decoration it draws itself (a border all round and a title bar on top); an X client tells the
# screen.
BUFFER, FRAME, QT_DECORATED, SCREEN = "buffer", "frame", "Qt-decorated", "screen"


def activate(pid):
    gnome_shell.evaluate("global.get_window_actors().map(actor => actor.meta_window)"
                         ".find(window => window.get_pid() === %d && !window.is_override_redirect())"
                         ".activate(global.get_current_time())" % pid)


def focused():
    """(pid, id) of the window with the keyboard focus, or None."""
    window = gnome_shell.focused_window()
    return (window["pid"], window["id"]) if window else None


class WaylandEditor(editor.Editor):
    def __init__(self, name, origin, sink):
        super().__init__(name)
        self.origin = origin
        self.sink = sink

    def pid(self):
        app = gesture.wait_for("%s on the accessibility bus" % self.name, self.application, WAIT)
        return app.get_process_id()

    def window(self):
        windows = [window for window in gnome_shell.windows_of(self.pid())
                   if window["frame"][2] > 1]
        return windows[0] if windows else None

    def window_origin(self, area):
        window = gesture.wait_for("%s's window" % self.name, self.window, WAIT)
        if self.origin == BUFFER:
            return window["buffer"][:2]
        if self.origin == FRAME:
            return window["frame"][:2]
        x, y, width, height = window["buffer"]
        _, _, inner_width, inner_height = gtk4.frame_of(area).queryComponent().getExtents(
            pyatspi.WINDOW_COORDS)
        border = (width - inner_width) // 2
        return x + border, y + height - inner_height - border

    def character_rect(self, offset):
        """The character's rectangle on the screen, or None while it has no extents."""
        area = self.text_area()
        if self.origin == SCREEN:
            return tuple(area.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS))
        x, y, width, height = area.queryText().getCharacterExtents(offset,
                                                                   pyatspi.WINDOW_COORDS)
        if width <= 0 or height <= 0:
            return None
        left, top = self.window_origin(area)
        return x + left, y + top, width, height

    def character_point(self, offset):
        rect = self.character_rect(offset)
        return (rect[0] + rect[2] // 2, rect[1] + rect[3] // 2) if rect else None

    def text_rect(self, start, end):
        """The rectangle around the characters start..end (one line)."""
        first, last = self.character_rect(start), self.character_rect(end - 1)
        return first[0], first[1], last[0] + last[2] - first[0], first[3]

    def bring_to_front(self):
        pid = self.pid()
        activate(pid)
        gesture.wait_for("%s in front" % self.name,
                         lambda: (focused() or (None,))[0] == pid, WAIT)

    def select_word(self, start, end):
        if self.selection() == (start, end):
            return True
        for _ in range(SELECT_ATTEMPTS):
            x, y = gesture.wait_for("the word's place",
                                    lambda: self.character_point((start + end) // 2), WAIT)
            self.sink.move(x, y)
            self.sink.click(1, 2)
            try:
                gesture.wait_for("the selection", lambda: self.selection() == (start, end), 3)
                return True
            except TimeoutError:
                self.sink.click(1)  # a lone click clears a partial selection
                time.sleep(CLICK_GAP)
        return False

    def clear_selection(self):
        """Clicks right of the end of the first line: the caret there, nothing selected."""
        end = len(self.text().split("\n")[0])
        x, y = gesture.wait_for("the last character's place",
                                lambda: self.character_point(end - 1), WAIT)
        self.sink.move(x + 40, y)
        time.sleep(CLICK_GAP)
        self.sink.click(1)
        gesture.wait_for("no selection", lambda: self.selection() is None, 5)


def make(name, origin):
    return WaylandEditor(name, origin, gnome_input.Input())
