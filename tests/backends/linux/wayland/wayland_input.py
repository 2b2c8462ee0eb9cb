#!/usr/bin/python3
"""Input the compositor of the Wayland test session delivers, as a keyboard and a mouse would:
on sway keys through its virtual keyboard (wtype) and the pointer through its seat (swaymsg, over
the pointer device the session's test gives it), on KWin both through its fake input (the tests'
client, named by VELQUIN_FAKE_INPUT). Keys go as a timed sequence, one program run each, which
releases whatever it pressed before it ends. Importable by the Wayland desktop tests."""

import os
import subprocess

WAIT = 15  # seconds
# wtype's keyboard is a new device each run: keys sent at once can reach the application before
# the keymap that comes with it, and are lost.
NEW_KEYBOARD_PAUSE_MS = 150
TAP_GAP_MS = 100  # between the gesture's tap and its second press, well within 0.4 s


def gesture_steps(hold_ms, option_at_ms=None):
    """Control tapped, pressed again and held for hold_ms; left Option pressed and released
    option_at_ms into the hold."""
    steps = [("down", "Control_L"), ("up", "Control_L"), ("sleep", TAP_GAP_MS),
             ("down", "Control_L")]
    if option_at_ms is None:
        steps.append(("sleep", hold_ms))
    else:
        steps += [("sleep", option_at_ms), ("down", "Alt_L"), ("up", "Alt_L"),
                  ("sleep", max(0, hold_ms - option_at_ms))]
    return steps + [("up", "Control_L")]


def typed_steps(text, gap_ms=50):
    steps = []
    for letter in text:
        name = "space" if letter == " " else letter
        steps += [("down", name), ("up", name), ("sleep", gap_ms)]
    return steps


# wtype's key presses of a modifier leave the modifier state alone, which its own flags set: the
# gesture's Control is a key (its events are what velquin hears), Shift is a state (what makes a
# selection).
WTYPE_MODIFIERS = {"Shift_L": "shift"}


class Sway:
    def start_keys(self, steps):
        command = ["wtype", "-s", str(NEW_KEYBOARD_PAUSE_MS)]
        flags = {"down": "-P", "up": "-p", "sleep": "-s"}
        for verb, what in steps:
            if what in WTYPE_MODIFIERS:
                command += ["-M" if verb == "down" else "-m", WTYPE_MODIFIERS[what]]
            else:
                command += [flags[verb], str(what)]
        return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def move_pointer(self, x, y):
        subprocess.run(["swaymsg", "seat - cursor set %d %d" % (x, y)], check=True,
                       capture_output=True, timeout=WAIT)

    def click(self, x, y):
        self.move_pointer(x, y)
        for action in ("press", "release"):
            subprocess.run(["swaymsg", "seat - cursor %s button1" % action], check=True,
                           capture_output=True, timeout=WAIT)


# Letters as evdev key codes (a US keyboard's rows), which KWin's fake input takes.
EVDEV_LETTERS = {letter: code for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30),
                                                 ("zxcvbnm", 44))
                 for code, letter in enumerate(row, first)}


class KWin:
    def __init__(self):
        self.program = os.environ["VELQUIN_FAKE_INPUT"]

    def start(self, lines):
        # Its answers are not read: a sequence's few lines fit in the pipe.
        process = subprocess.Popen([self.program], stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        # All at once: the program keeps the timing; its end of input releases what is held.
        process.stdin.write("".join(line + "\n" for line in lines))
        process.stdin.close()
        return process

    def start_keys(self, steps):
        return self.start(["%s %s" % (verb, EVDEV_LETTERS.get(what, what))
                           for verb, what in steps])

    def move_pointer(self, x, y):
        finish(self.start(["move %d %d" % (x, y)]))

    def click(self, x, y):
        finish(self.start(["move %d %d" % (x, y), "press left", "release left"]))


def finish(process, seconds=WAIT):
    """Waits for a started sequence; fails when its program did."""
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.terminate()
        process.wait(timeout=seconds)
        raise
    if process.returncode != 0:
        raise RuntimeError("the input program failed (%d): %s" % (process.returncode,
                                                                   process.stderr.read()))


def keys(compositor_input, steps):
    finish(compositor_input.start_keys(steps))


def for_session():
    return {"sway": Sway, "kwin": KWin}[os.environ["WAYLAND_SESSION_COMPOSITOR"]]()
