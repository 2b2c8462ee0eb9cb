#!/usr/bin/python3
"""Capture figures of a running velquin over a word selected in each application of the test
desktop, for bench/capture-figures.sh.

  capture_figures.py --pid PID --log VELQUIN_LOG --clipboard-owner BINARY --terminal-pid PID
                     --text TEXT [--rounds N]

First the gesture over Chromium's page (in front, with a word selected), which asks for the
page. In mousepad, gedit, FeatherPad, a Firefox text area, Chromium's text area,
gnome-text-editor, KWrite and xterm (which
show TEXT), selects a word, points at it, and walks the gesture N times, first with only a line of text on the clipboard, then
with a 2.5 MB image besides it (offered by the clipboard owner program). Then mousepad's document becomes TEXT
followed by filler up to 1 KB, and then up to 5 MB, and the gestures are walked over the same word
again. From the times velquin's log lines appear: the capture (from "Control double pressed" to
the "translateText:" line: hit test, reading the selection, and whatever that needs); from the
second Control press (by xdotool, whose own start is included) to the popover's window mapped on
the screen, and to the translation's line. The log is looked at every 2 ms; a capture under that
reads 0. Prints median and range of each, and the accessibility requests per capture and the
capture's time measured inside velquin from its "capture stats:" lines (velquin must run with
VELQUIN_CAPTURE_STATS=1). Every wait is bounded; nothing is asserted about speed.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import browser
import clipboard
import editor
import gesture
import terminal
import velquin_log

WORD = "world"
WAIT = 15
MISSES_ALLOWED = 5
EDITORS = ("mousepad", "gedit", "FeatherPad", "Firefox", "Chromium", "gnome-text-editor", "kwrite")
DOCUMENT_SIZES = {"1 KB": 1024, "5 MB": 5 * 1024 * 1024}
FILLER = "Lorem ipsum dolor sit amet, consectetur adipiscing elit.\n"
STATS = re.compile(r"capture stats: (\d+) accessibility requests, ([\d.]+) ms")
CLIPBOARDS = {
    "a line of text": {"text/plain": b"A line the user copied"},
    "a 2.5 MB image": {"text/plain": b"A line the user copied",
                       "image/png": clipboard.png(1000, 830)},
}


class MapWatch:
    """Notes when a window is mapped on the screen, from the root window's events (xev, on a
    thread), so that the popover's showing is timed by the event and not by polling."""

    def __init__(self):
        self.process = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event",
                                         "substructure"], stdout=subprocess.PIPE, text=True)
        self.maps = []
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            if line.startswith("MapNotify event"):
                self.maps.append(time.monotonic())

    def first_after(self, start):
        return gesture.wait_for("the popover's window mapped", lambda: next(
            (seen for seen in self.maps if seen > start), None), WAIT)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=5)


def one_gesture(pid, log, maps):
    """(capture, gesture to popover, gesture to translation) in ms and the capture's accessibility
    requests, or None when the two presses came too far apart for a double press on a loaded
    machine."""
    log.mark()
    gesture.xdotool("keydown", "Control_L", "keyup", "Control_L")
    time.sleep(0.1)
    start = time.monotonic()
    gesture.xdotool("keydown", "Control_L")
    try:
        try:
            pressed, _ = log.wait_for(lambda line: line == "Control double pressed", WAIT // 3)
        except TimeoutError:
            return None
        sent, line = log.wait_for(lambda line: line.startswith("translateText: "), WAIT)
        if not line.startswith("translateText: %s, " % WORD):
            raise RuntimeError("velquin captured something else: %r" % line)
        # Written as the capture ends, so before the translation is asked for.
        counted = [match for match in map(STATS.match, log.texts()) if match]
        requests, held = ((int(counted[-1].group(1)), float(counted[-1].group(2))) if counted
                          else (float("nan"), float("nan")))
        done, _ = log.wait_for(lambda line: "] %s (src lang is " % WORD in line, WAIT)
        shown = maps.first_after(start)
    finally:
        gesture.release()
    gesture.wait_for("the popover to hide", lambda: not gesture.visible_windows(pid), WAIT)
    time.sleep(0.5)  # the next tap is no second press of this gesture
    return ((sent - pressed) * 1000, (shown - start) * 1000, (done - start) * 1000, requests,
            held)


def request_summary(samples):
    return "median %6.1f      (min %6.1f, max %6.1f)" % (
        statistics.median(samples), min(samples), max(samples))


def summary(samples):
    return "median %6.1f ms (min %6.1f, max %6.1f)" % (
        statistics.median(samples), min(samples), max(samples))


def select_in_editor(name):
    def select():
        app = browser.editor_named(name)
        # In front first: Firefox marks the page of a window that others cover as not showing.
        app.bring_to_front()
        gesture.wait_for("%s's text" % name, app.text_area, WAIT)
        start = app.text().index(WORD)
        if not app.select_word(start, start + len(WORD)):
            sys.exit("could not select %r in %s" % (WORD, name))
        gesture.move_pointer(*app.character_point(start + len(WORD) // 2))
    return select


def document_in_mousepad(text, size):
    """mousepad's document becomes TEXT followed by filler up to `size` characters, with the word
    selected and pointed at."""
    def select():
        app = editor.MOUSEPAD
        gesture.wait_for("mousepad's text", app.text_area, WAIT)
        app.bring_to_front()
        filler = FILLER * ((size - len(text)) // len(FILLER) + 1)
        document = (text + "\n" + filler)[:size]
        app.text_area().queryEditableText().setTextContents(document)
        gesture.wait_for("mousepad's new document",
                         lambda: app.text_area().queryText().characterCount == size, WAIT)
        select_in_editor("mousepad")()
    return select


def select_in_terminal(pid, text):
    def select():
        shell = terminal.Terminal(pid, None)
        shell.bring_to_front()
        column = text.index(WORD)
        if not shell.select_word(WORD, column, 0):
            sys.exit("could not select %r in xterm" % WORD)
        gesture.move_pointer(*shell.character_point(column + len(WORD) // 2, 0))
    return select


def figures(options, log, maps, select, formats, folder):
    """The gestures of one application with one clipboard: lists of the three figures."""
    owner = clipboard.Owner(options.clipboard_owner, formats, folder)
    try:
        select()
        samples, misses = ([], [], [], [], []), 0
        while len(samples[0]) < options.rounds:
            walked = one_gesture(options.pid, log, maps)
            if walked is None:
                misses += 1
                if misses > MISSES_ALLOWED:
                    sys.exit("the gesture was missed %d times" % misses)
                continue
            for sample, value in zip(samples, walked):
                sample.append(value)
        return samples, misses
    finally:
        owner.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--clipboard-owner", required=True)
    parser.add_argument("--terminal-pid", type=int, required=True)
    parser.add_argument("--text", required=True, help="the text every application shows")
    parser.add_argument("--rounds", type=int, default=10)
    options = parser.parse_args()

    log = velquin_log.LogWatch(options.log)
    maps = MapWatch()
    folder = tempfile.mkdtemp(dir=os.environ["HOME"])  # inside the throwaway desktop
    targets = [(name, select_in_editor(name)) for name in EDITORS]
    targets.append(("xterm", select_in_terminal(options.terminal_pid, options.text)))
    documents = [("mousepad, a %s document" % name, document_in_mousepad(options.text, size))
                 for name, size in DOCUMENT_SIZES.items()]
    print("%d gestures per line; capture: hit test, reading the selection and what it needs"
          % options.rounds)
    try:
        print_first_chromium_gesture(options, log, maps)
        print_figures(options, log, maps, targets, folder)
        print_document_figures(options, log, maps, documents, folder)
    finally:
        maps.close()
    return 0


def print_samples(title, samples, misses):
    captures, popovers, translations, requests, held = samples
    print(title)
    print("  capture                            " + summary(captures))
    print("  capture, timed inside velquin      " + summary(held))
    print("  gesture to popover                 " + summary(popovers))
    print("  gesture to translation (local)     " + summary(translations))
    print("  accessibility requests per capture " + request_summary(requests))
    if misses:
        print("  (%d gestures missed as a double press and walked again)" % misses)
    sys.stdout.flush()


def print_first_chromium_gesture(options, log, maps):
    """Chromium, in front with a word selected, shows only its frames on the bus until velquin
    asks for its page at the first gesture over it."""
    app = gesture.wait_for("Chromium on the bus", browser.chromium_text_area().application, WAIT)
    if not browser.frames_only(app):
        sys.exit("Chromium's page is on the bus before the first gesture")
    x, y, width, height = gesture.window_geometry(gesture.xdotool("getactivewindow").strip())
    gesture.move_pointer(x + width // 2, y + height // 2)
    walked = None
    while walked is None:
        walked = one_gesture(options.pid, log, maps)
    capture, popover, _, requests, held = walked
    print("Chromium, the first gesture, which asks for its page:\n  capture %.1f ms (inside "
          "velquin %.1f ms), %s accessibility requests, gesture to popover %.1f ms"
          % (capture, held, requests, popover))
    sys.stdout.flush()


def print_figures(options, log, maps, targets, folder):
    for name, select in targets:
        for held, formats in CLIPBOARDS.items():
            samples, misses = figures(options, log, maps, select, formats, folder)
            print_samples("%s, %s on the clipboard:" % (name, held), samples, misses)


def print_document_figures(options, log, maps, documents, folder):
    """The same gestures over a short and a long document, and how the long one compares."""
    medians = []
    for name, select in documents:
        samples, misses = figures(options, log, maps, select, CLIPBOARDS["a line of text"],
                                  folder)
        print_samples("%s, a line of text on the clipboard:" % name, samples, misses)
        medians.append([statistics.median(samples[index]) for index in (4, 1)])
    (short_capture, short_popover), (long_capture, long_popover) = medians
    print("long document against short: capture (inside velquin) %.2f\u00d7, gesture to popover "
          "%.2f\u00d7" % (long_capture / short_capture, long_popover / short_popover))
    sys.stdout.flush()


if __name__ == "__main__":
    sys.exit(main())
