#!/usr/bin/python3
"""Gesture figures of a running velquin in a Wayland test session (sway, KWin or GNOME Shell),
for bench/wayland-gesture-figures.sh, over a word selected in a native mousepad:

  wayland_gesture_figures.py --velquin-pid PID --editor-pid PID --log VELQUIN_LOG
                             --endpoint-log ENDPOINT_LOG [--gestures N]

Walks the gesture N times with the compositor's own input, as the desktop tests send it (left
Control tapped, pressed again 0.1 s later and held). Each time from the second press:
  heard    to velquin's "Control double pressed" log line;
  request  to the local endpoint's log line of the translation request (written as it answers,
           once it has read and parsed the request: its own TLS and parsing are included);
  popover  to velquin's popover window shown, as the tests find it (sway, KWin: its frame showing
           on the accessibility bus; GNOME: gnome-shell listing its window).
The press is the moment it is sent: on sway the moment wtype writes it to the compositor (from
strace's times of wtype's system calls), on KWin the moment its line goes to the fake input
program, on GNOME the moment the D-Bus call to the session's input service starts (which
returns once mutter has the event). Log files are polled every 0.5 ms and the popover as fast as
its query answers (a few ms), which each figure may be late by. The first gesture after the
editor started is the cold one; velquin's own capture time and accessibility request count
(VELQUIN_CAPTURE_STATS=1) are printed per gesture, which tell how much of a look-up that first
capture needed. Where the input tool answers once the compositor has the key (KWin, GNOME) that
moment is printed too: the part of each figure that is the tool's own. Not included anywhere:
the compositor's time from a real keyboard's interrupt to its handling of the key. Nothing is
asserted about speed."""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WAYLAND_TESTS = os.path.join(HERE, "..", "tests", "backends", "linux", "wayland")
sys.path.insert(0, WAYLAND_TESTS)
sys.path.insert(0, os.path.join(HERE, "..", "scripts", "desktop"))

WORD = "world"
WAIT = 15  # seconds
TAP_GAP = 0.1  # seconds between the tap and the second press, as the tests
HOLD = 1.5  # seconds Control is held: the translation shows within it
PAUSE = 1.0  # seconds after a gesture, so that the next tap is no second press of it
POLL = 0.0005  # seconds
GOALS = {"known": 15.0, "cold": 50.0}  # press to request, ms
STATS = re.compile(r"capture stats: (\d+) accessibility requests, ([\d.]+) ms")


class Tail:
    """Lines appended to a file, each with the time.time() it was seen."""

    def __init__(self, path):
        self.stream = open(path, "rb")
        self.stream.seek(0, 2)
        self.partial = b""
        self.lines = []
        self.lock = threading.Lock()

    def poll(self):
        chunk = self.stream.read()
        if chunk:
            now = time.time()
            *complete, self.partial = (self.partial + chunk).split(b"\n")
            with self.lock:
                self.lines += [(now, line.decode("utf-8", "replace")) for line in complete]

    def first_after(self, start, predicate):
        with self.lock:
            return next(((seen, text) for seen, text in self.lines
                         if seen >= start and predicate(text)), None)


def follow(tails):
    while True:
        for tail in tails:
            tail.poll()
        time.sleep(POLL)


def wait_for(what, probe, seconds=WAIT):
    deadline = time.time() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.time() > deadline:
            raise TimeoutError("no %s within %d s" % (what, seconds))
        time.sleep(POLL)


class SwayGesture:
    """wtype, the way the tests run it, under strace: its system calls' times tell when the
    second press went to sway (the first write after the tap gap's sleep)."""

    def __init__(self):
        import wayland_input
        self.pause_ms = wayland_input.NEW_KEYBOARD_PAUSE_MS
        descriptor, self.trace = tempfile.mkstemp(prefix="wtype-trace-", dir=os.environ["HOME"])
        os.close(descriptor)

    def start(self):
        self.process = subprocess.Popen(
            ["strace", "-ttt", "-o", self.trace, "-e",
             "trace=clock_nanosleep,nanosleep,sendmsg,writev,write",
             "wtype", "-s", str(self.pause_ms), "-P", "Control_L", "-p", "Control_L",
             "-s", str(int(TAP_GAP * 1000)), "-P", "Control_L", "-s", str(int(HOLD * 1000)),
             "-p", "Control_L"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def press_time(self):
        """When wtype wrote the second press: the first write after its second sleep."""
        self.process.wait(timeout=WAIT)
        sleeps = 0
        with open(self.trace) as trace:
            for line in trace:
                moment, call = line.split(" ", 1)
                if "nanosleep(" in call:
                    sleeps += 1
                elif sleeps == 2 and call.startswith(("sendmsg(", "writev(", "write(")):
                    os.remove(self.trace)
                    return float(moment)
        raise RuntimeError("no write of the second press in wtype's trace")

    def finish(self):
        self.process.wait(timeout=WAIT)


class KWinGesture:
    """The tests' fake input program, a line at a time: each answered once KWin has it."""

    def start(self):
        self.process = subprocess.Popen([os.environ["VELQUIN_FAKE_INPUT"]],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        # It says so once it has KWin's fake input.
        answer = self.process.stdout.readline().strip()
        if answer != "ready":
            raise RuntimeError("the fake input started with %r" % answer)
        self.send("down Control_L")
        self.send("up Control_L")
        time.sleep(TAP_GAP)
        self.pressed = time.time()
        self.send("down Control_L")
        self.acknowledged = time.time()

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "ok":
            raise RuntimeError("the fake input answered %r to %r" % (answer, line))

    def press_time(self):
        return self.pressed

    def finish(self):
        time.sleep(max(0.0, self.pressed + HOLD - time.time()))
        self.send("up Control_L")
        self.process.stdin.close()
        self.process.wait(timeout=WAIT)


class GnomeGesture:
    """Mutter's RemoteDesktop session, through the session's input service."""

    def __init__(self):
        import gnome_input
        self.sink = gnome_input.Input()

    def start(self):
        self.sink.tap("Control_L")
        time.sleep(TAP_GAP)
        self.pressed = time.time()
        self.sink.key("Control_L", True)
        self.acknowledged = time.time()

    def press_time(self):
        return self.pressed

    def finish(self):
        time.sleep(max(0.0, self.pressed + HOLD - time.time()))
        self.sink.key("Control_L", False)


class Desktop:
    """The compositor's side: the editor in front with the word selected and pointed at, and
    whether velquin's popover shows."""

    def __init__(self, compositor, velquin_pid, editor_pid):
        self.compositor, self.velquin_pid, self.editor_pid = compositor, velquin_pid, editor_pid
        if compositor == "gnome":
            import gnome_editors
            import gnome_shell
            self.shell = gnome_shell
            self.editor = gnome_editors.make("mousepad", gnome_editors.BUFFER)
            self.gesture = GnomeGesture()
        else:
            import compositor_state
            import wayland_checks
            import wayland_input
            self.checks = wayland_checks
            self.input = wayland_input.for_session()
            self.editor = wayland_checks.Editor("mousepad", editor_pid,
                                                compositor_state.for_session())
            self.gesture = SwayGesture() if compositor == "sway" else KWinGesture()

    def select_word(self):
        start = self.editor.text().index(WORD)
        self.editor.bring_to_front()
        if self.compositor == "gnome":
            if not self.editor.select_word(start, start + len(WORD)):
                raise RuntimeError("could not select %r" % WORD)
            self.editor.sink.move(*self.editor.character_point(start + len(WORD) // 2))
        else:
            self.editor.select(start, start + len(WORD))
            x, y, width, height = self.editor.character_box(start + len(WORD) // 2)
            self.input.move_pointer(x + width // 2, y + height // 2)

    def popover_shown(self):
        if self.compositor == "gnome":
            return any(window["frame"][2] > 1 for window in self.shell.windows_of(self.velquin_pid))
        return self.checks.popover_box(self.velquin_pid) is not None


def one_gesture(desktop, log, endpoint):
    """{figure: ms} of one gesture, and velquin's capture stats line's (requests, ms)."""
    started = time.time()
    desktop.gesture.start()
    try:
        shown = wait_for("popover", lambda: desktop.popover_shown() and time.time())
        request = wait_for("translation request", lambda: endpoint.first_after(
            started, lambda text: "/translate_a/single?" in text and "q=%s" % WORD in text))[0]
        heard = wait_for("velquin's gesture line", lambda: log.first_after(
            started, lambda text: text == "Control double pressed"))[0]
        stats = log.first_after(started, STATS.match)
    finally:
        desktop.gesture.finish()
    pressed = desktop.gesture.press_time()
    wait_for("popover hidden", lambda: not desktop.popover_shown())
    time.sleep(PAUSE)
    match = STATS.match(stats[1]) if stats else None
    figures = {"heard": heard - pressed, "request": request - pressed, "popover": shown - pressed}
    acknowledged = getattr(desktop.gesture, "acknowledged", None)
    if acknowledged is not None:
        figures["acknowledged"] = acknowledged - pressed
    return ({name: value * 1000 for name, value in figures.items()},
            (int(match.group(1)), float(match.group(2))) if match else None)


def summary(samples):
    if not samples:
        return "none"
    if len(samples) == 1:
        return "%7.1f ms (one gesture)" % samples[0]
    return "median %6.1f ms (min %6.1f, max %6.1f, %d gestures)" % (
        statistics.median(samples), min(samples), max(samples), len(samples))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velquin-pid", type=int, required=True)
    parser.add_argument("--editor-pid", type=int, required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--endpoint-log", required=True)
    parser.add_argument("--gestures", type=int, default=10)
    options = parser.parse_args()
    compositor = os.environ.get("WAYLAND_SESSION_COMPOSITOR", "gnome")
    log, endpoint = Tail(options.log), Tail(options.endpoint_log)
    threading.Thread(target=follow, args=([log, endpoint],), daemon=True).start()
    desktop = Desktop(compositor, options.velquin_pid, options.editor_pid)
    desktop.select_word()
    time.sleep(PAUSE)
    rows = []
    for index in range(options.gestures):
        try:
            figures, stats = one_gesture(desktop, log, endpoint)
        except (TimeoutError, RuntimeError) as error:
            print("  gesture %d: %s" % (index + 1, error), flush=True)
            time.sleep(PAUSE)
            continue
        kind = "cold" if index == 0 else "known"
        rows.append((kind, figures))
        print("  gesture %2d (%-5s): %sheard %6.1f  request %6.1f  popover %6.1f ms;"
              " capture %s" % (index + 1, kind, "input acknowledged %5.1f  " %
                               figures["acknowledged"] if "acknowledged" in figures else "",
                               figures["heard"], figures["request"], figures["popover"],
                               "%d requests, %.2f ms" % stats if stats else "not logged"),
              flush=True)
    for kind in ("cold", "known"):
        samples = [figures for row_kind, figures in rows if row_kind == kind]
        print("  %s:" % ("cold (first gesture after the editor started)" if kind == "cold"
                         else "element known (later gestures)"))
        for name, title in (("acknowledged", "press -> input acknowledged"),
                            ("heard", "press -> velquin heard it"),
                            ("request", "press -> request at endpoint"),
                            ("popover", "press -> popover shown")):
            if not all(name in sample for sample in samples):
                continue  # sway's input tool acknowledges nothing
            goal = ("   (goal: within %.0f ms)" % GOALS[kind]) if name == "request" else ""
            print("    %-30s %s%s" % (title, summary([s[name] for s in samples]), goal))
    return 0 if rows else 1


if __name__ == "__main__":
    sys.exit(main())
