#!/usr/bin/python3
"""Capture figures of a running velquin over a word selected in mousepad, for
bench/capture-figures.sh.

  capture_figures.py --pid PID --log VELQUIN_LOG [--rounds N]

selects a word, points at it, and walks the gesture N times. From the times velquin's log lines
appear: the capture (from "Control double pressed" to the "translateText:" line: hit test, Copy
press, wait, read, restore) and the gesture to translation (from the second Control press, by
xdotool whose own start is included, to the translation's line). Prints median and range of
each. Every wait is bounded.
"""

import argparse
import statistics
import sys
import time

import editor
import gesture
import velquin_log

WORD = "world"
WAIT = 15
MISSES_ALLOWED = 5


def one_gesture(pid, log):
    """(capture, gesture to translation) in ms, or None when the two presses came too far apart
    for a double press on a loaded machine."""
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
        done, _ = log.wait_for(lambda line: "] %s (src lang is " % WORD in line, WAIT)
    finally:
        gesture.release()
    gesture.wait_for("the popover to hide", lambda: not gesture.visible_windows(pid), WAIT)
    time.sleep(0.5)  # the next tap is no second press of this gesture
    return (sent - pressed) * 1000, (done - start) * 1000


def summary(samples):
    return "median %.1f ms (min %.1f, max %.1f, %d gestures)" % (
        statistics.median(samples), min(samples), max(samples), len(samples))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--rounds", type=int, default=10)
    options = parser.parse_args()

    gesture.wait_for("mousepad's text", editor.text_area, WAIT)
    start = editor.text().index(WORD)
    if not editor.select_word(start, start + len(WORD)):
        sys.exit("could not select %r in mousepad" % WORD)
    x, y = editor.character_point(start + len(WORD) // 2)
    gesture.move_pointer(x, y)

    log = velquin_log.LogWatch(options.log)
    captures, translations, misses = [], [], 0
    while len(captures) < options.rounds:
        figures = one_gesture(options.pid, log)
        if figures is None:
            misses += 1
            if misses > MISSES_ALLOWED:
                sys.exit("the gesture was missed %d times" % misses)
            continue
        captures.append(figures[0])
        translations.append(figures[1])
    print("capture in mousepad (hit test, Copy press, wait, read, restore): " + summary(captures))
    print("gesture to translation, local endpoint:                         " +
          summary(translations))
    if misses:
        print("(%d gestures missed as a double press and walked again)" % misses)
    return 0


if __name__ == "__main__":
    sys.exit(main())
