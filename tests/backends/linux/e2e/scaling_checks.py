#!/usr/bin/python3
"""Checks a running velquin on a scaled desktop: the gesture over mousepad captures the sentence
under the pointer, the popover lies on the pointer's monitor, and Alt+space opens the typing panel
on the pointer's monitor. Positions are X's device pixels; mousepad's accessibility positions are
in its own units, GDK_SCALE times smaller. Prints a line per check; exits 1 on the first failure
with velquin's log lines of that group."""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import desktop_checks  # noqa: E402
import editor  # noqa: E402
import gesture  # noqa: E402
import velquin_log  # noqa: E402
from desktop_checks import WAIT, CheckFailed, check, passed  # noqa: E402

SENTENCE = "Deep down sits the sentence under the pointer."
WORD = "sentence"


def numbers(text):
    return tuple(int(part) for part in text.split(","))


def inside(rect, area):
    x, y, width, height = rect
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + width <= ax + aw and y + height <= ay + ah


class ScalingChecks:
    def __init__(self, options):
        self.velquin = desktop_checks.VelquinChecks(options)
        self.pid = options.pid
        self.scale = options.editor_scale
        self.monitors = options.monitor
        self.log = velquin_log.LogWatch(options.log)
        self.output = options.output
        self.editor = editor.Editor(options.editor)
        self.whole_text = options.whole_text

    def document(self):
        area = self.editor.text_area()
        return area.queryText().getText(0, -1) if area is not None else ""

    def device_point_of_word(self):
        offset = self.document().index(SENTENCE) + SENTENCE.index(WORD) + 2
        x, y = gesture.wait_for("the word's place",
                                lambda: self.editor.character_point(offset), WAIT)
        return int(x * self.scale), int(y * self.scale)

    def monitor_of(self, point):
        areas = [area for area in self.monitors if inside((point[0], point[1], 1, 1), area)]
        check(areas, "%r lies on no monitor" % (point,))
        return areas[0]

    def velquin_window(self):
        windows = gesture.visible_windows(self.pid)
        return gesture.window_geometry(windows[0]) if windows else None

    def shows_capture(self, text):
        # Qt 5's text views give their whole text where GTK gives the sentence.
        return SENTENCE in text if self.whole_text else text.endswith("] " + SENTENCE)

    def check_gesture(self):
        point = self.device_point_of_word()
        area = self.monitor_of(point)
        gesture.move_pointer(*point)
        self.velquin.hold_gesture()
        try:
            def reads():
                texts = gesture.labels(self.pid)
                return None if any(self.shows_capture(text) for text in texts) else \
                    "the popover reads %r" % texts
            desktop_checks.eventually("the popover reading the sentence at %r" % (point,), reads)
            passed("the gesture at %r reads %s" % (point, "the text under the pointer"
                                                   if self.whole_text else "the sentence there"))
            frame = self.velquin_window()
            check(frame is not None and inside(frame, area),
                  "the popover lies at %r, not within the pointer's monitor %r" % (frame, area))
            passed("the popover lies at %r, within the pointer's monitor %r" % (frame, area))
        finally:
            gesture.release()
        desktop_checks.eventually(
            "hiding the popover on release",
            lambda: "still shown" if gesture.visible_windows(self.pid) else None)

    def check_panel_at(self, point):
        area = self.monitor_of(point)
        gesture.move_pointer(*point)
        gesture.xdotool("key", "alt+space")
        frame = gesture.wait_for("the typing panel", self.velquin_window, WAIT)
        check(inside(frame, area),
              "the panel opened at %r, not within the pointer's monitor %r" % (frame, area))
        passed("with the pointer at %r the panel opens at %r, within %r" % (point, frame, area))
        gesture.xdotool("key", "Escape")
        gesture.wait_for("the panel to close", lambda: not gesture.visible_windows(self.pid),
                         WAIT)

    def run(self, panel_points):
        self.log.mark()
        try:
            gesture.wait_for("the editor's document", lambda: SENTENCE in self.document(), WAIT)
            self.check_gesture()
            for point in panel_points:
                self.check_panel_at(point)
        except (CheckFailed, TimeoutError) as error:
            print("FAIL: %s" % error, flush=True)
            print("velquin's log:\n  " + "\n  ".join(self.log.texts()), flush=True)
            shot = os.path.join(self.output, "scaling-failure.png")
            gesture.screenshot(shot)
            print("screenshot of the failure: %s" % shot, flush=True)
            return 1
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--preferences", required=True)
    parser.add_argument("--log", required=True, help="velquin's log file")
    parser.add_argument("--output", required=True)
    parser.add_argument("--editor", default=gesture.EDITOR,
                        help="the editor's name on the accessibility bus")
    parser.add_argument("--whole-text", action="store_true",
                        help="the editor gives its whole text, not the sentence under the pointer")
    parser.add_argument("--editor-scale", type=float, default=1)
    parser.add_argument("--monitor", type=numbers, action="append", required=True,
                        help="x,y,width,height of a monitor in device pixels")
    parser.add_argument("--panel-at", type=numbers, action="append", default=[],
                        help="x,y: a pointer position to open the typing panel at")
    options = parser.parse_args()
    return ScalingChecks(options).run(options.panel_at)


if __name__ == "__main__":
    sys.exit(main())
