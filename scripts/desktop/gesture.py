#!/usr/bin/python3
"""Walks Velquin's gesture on the test desktop and reports what the popover showed.

  gesture.py --pid VELQUIN_PID --screenshot FILE

moves the pointer over the first words of the editor (mousepad), taps the left Control key, presses
it again and holds it, waits for the popover, saves a screenshot of the whole screen, releases, and
prints each step. Exits 1 when no popover came. Importable for the desktop tests.
"""

import argparse
import subprocess
import sys
import time

import pyatspi

EDITOR = "mousepad"


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30).stdout


def wait_for(what, probe, seconds):
    """Polls probe until it returns something true; returns it, or raises after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TimeoutError("%s: nothing within %d s" % (what, seconds))
        time.sleep(0.1)


def application(predicate):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and predicate(app):
                return app
        except Exception:  # an application that leaves mid-walk answers with errors
            continue
    return None


def application_of_pid(pid):
    return application(lambda app: app.get_process_id() == pid)


def walk(node, depth=0):
    yield node
    if depth > 30:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def editor_text_point():
    """Screen point over the middle of the editor's first character, or None."""
    app = application(lambda candidate: candidate.name == EDITOR)
    if app is None:
        return None
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_TEXT and showing(node):
            extents = node.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
            x, y, width, height = extents
            if width > 0 and height > 0:
                return x + width // 2, y + height // 2
    return None


def labels(pid):
    """Texts of the showing labels in the application with that pid."""
    app = application_of_pid(pid)
    if app is None:
        return []
    return [node.name for node in walk(app)
            if node.getRole() == pyatspi.ROLE_LABEL and showing(node)]


def visible_windows(pid):
    return xdotool("search", "--all", "--onlyvisible", "--pid", str(pid)).split()


def move_pointer(x, y):
    """Moves the pointer to x,y and waits until it is there. xdotool's --sync waits for a motion,
    which never comes when the pointer is there already, so that case is left alone."""
    here = dict(line.split("=", 1) for line in xdotool("getmouselocation", "--shell").split())
    if (int(here["X"]), int(here["Y"])) != (x, y):
        xdotool("mousemove", "--sync", str(x), str(y))


def window_geometry(window):
    fields = dict(line.split("=", 1) for line in
                  xdotool("getwindowgeometry", "--shell", window).split())
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


def focused_window():
    return xdotool("getwindowfocus", "-f").strip()


def windows_in_play():
    """Which windows have the focus, are active and are under the pointer, with their names: what
    a failure of an input check needs to be understood."""
    def named(window):
        return "%s %r" % (window, xdotool("getwindowname", window).strip()) if window else "none"
    under = dict(line.split("=", 1) for line in
                 xdotool("getmouselocation", "--shell").split()).get("WINDOW", "")
    return "focus on %s, active %s, under the pointer %s" % (
        named(focused_window()), named(xdotool("getactivewindow").strip()), named(under))


def press_and_hold():
    """The gesture up to the hold: tap, then press again well within 0.4 s."""
    xdotool("keydown", "Control_L", "keyup", "Control_L", "sleep", "0.1", "keydown", "Control_L")


def release():
    xdotool("keyup", "Control_L")


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True, timeout=60)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--screenshot", required=True)
    options = parser.parse_args()

    x, y = wait_for("the editor's text on the accessibility bus", editor_text_point, 30)
    xdotool("mousemove", "--sync", str(x), str(y))
    print("pointer over the editor's text at %d,%d; focus on window %s" % (x, y, focused_window()))
    press_and_hold()
    print("pressed Control, released, pressed again and holding")
    try:
        window = wait_for("the popover", lambda: visible_windows(options.pid), 15)[0]
        wait_for("the popover's text", lambda: labels(options.pid), 15)
        time.sleep(0.8)  # past the text's fade-in, so the screenshot shows the final text
        print("popover shown: window %s at x,y,width,height %s" % (window, window_geometry(window)))
        print("popover text over the accessibility bus: %s" % " | ".join(labels(options.pid)))
        print("focus now on window %s" % focused_window())
        screenshot(options.screenshot)
        print("screenshot saved: %s" % options.screenshot)
    except TimeoutError as error:
        print(error)
        return 1
    finally:
        release()
    try:
        wait_for("the popover to hide", lambda: not visible_windows(options.pid), 15)
    except TimeoutError as error:
        print("released Control: %s" % error)
        return 1
    print("released Control: popover hidden")
    return 0


if __name__ == "__main__":
    sys.exit(main())
