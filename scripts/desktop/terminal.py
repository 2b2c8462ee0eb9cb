#!/usr/bin/python3
"""The terminal (xterm, which is not on the accessibility bus) on the test desktop: where a
character of its screen is, selecting a word with a double-click, its PRIMARY selection, and the
bytes it has sent to the program in it (terminal-recorder.sh). Importable by the desktop tests
and figures."""

import subprocess

import gesture

# The "fixed" bitmap font's cell and xterm's inner border, in pixels.
CELL_WIDTH = 6
CELL_HEIGHT = 13
BORDER = 2
SELECT_ATTEMPTS = 3


class Terminal:
    def __init__(self, pid, recording):
        self.pid = pid
        self.recording = recording  # the file terminal-recorder.sh writes

    def window(self):
        windows = gesture.xdotool("search", "--onlyvisible", "--pid", str(self.pid)).split()
        return windows[0] if windows else None

    def bring_to_front(self):
        window = gesture.wait_for("the terminal's window", self.window, 15)
        gesture.xdotool("windowactivate", "--sync", window)
        gesture.wait_for("the terminal in front", lambda: gesture.focused_window() == window, 15)
        return window

    def character_point(self, column, row):
        """Screen point over the middle of the character cell at column, row."""
        info = subprocess.run(["xwininfo", "-id", self.window()], capture_output=True, text=True,
                              timeout=15).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines()
                      if line.strip().startswith("Absolute upper-left"))
        left = int(fields["Absolute upper-left X"])
        top = int(fields["Absolute upper-left Y"])
        return (left + BORDER + column * CELL_WIDTH + CELL_WIDTH // 2,
                top + BORDER + row * CELL_HEIGHT + CELL_HEIGHT // 2)

    def select_word(self, word, column, row):
        """Double-clicks the word at column, row of the screen; True once PRIMARY holds it."""
        gesture.move_pointer(*self.character_point(column + len(word) // 2, row))
        for _ in range(SELECT_ATTEMPTS):
            gesture.xdotool("click", "--repeat", "2", "--delay", "60", "1")
            try:
                gesture.wait_for("the terminal's selection", lambda: primary() == word.encode(), 3)
                return True
            except TimeoutError:
                gesture.xdotool("click", "1")
        return False

    def received(self):
        """Every byte the program in the terminal has read so far."""
        with open(self.recording, "rb") as recording:
            return recording.read()


def primary():
    """The PRIMARY selection's text as bytes, or None when nobody offers it."""
    try:
        result = subprocess.run(["xclip", "-o", "-selection", "primary"], capture_output=True,
                                timeout=15)
    except subprocess.TimeoutExpired:
        return None
    return result.stdout if result.returncode == 0 else None
