#!/usr/bin/python3
"""Velquin's popover and typing panel in a Wayland session with XWayland, in front of a native
GTK 3 editor: the popover lands where it was asked and the editor keeps the focus before, during
and after; the typing panel takes the keyboard while open and gives it back to the editor. Run
inside a test session (wayland-session.sh sway|kwin, gnome-session.sh):

  wayland_window_checks.py PROBE

PROBE is the velquin_window_probe executable. On KWin, keys and clicks go through the client that
VELQUIN_FAKE_INPUT names, where it is set. It prints each show's time and ends with status 0 when
every check holds.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
GNOME_INPUT = os.path.join(HERE, "..", "wayland", "gnome_input.py")
EDITOR_TITLE = "window-checks.txt"


def compositor():
    desktops = os.environ.get("XDG_CURRENT_DESKTOP", "")
    if os.environ.get("SWAYSOCK"):
        return "sway"
    if "KDE" in desktops:
        return "kwin"
    if "GNOME" in desktops:
        return "gnome"
    sys.exit("not in a sway, KWin or GNOME test session")


def sway_focused():
    tree = json.loads(subprocess.run(["swaymsg", "-t", "get_tree", "-r"], check=True,
                                     capture_output=True, text=True).stdout)
    nodes = [tree]
    while nodes:
        node = nodes.pop()
        if node.get("focused"):
            return node.get("name") or ""
        nodes.extend(node.get("nodes", []) + node.get("floating_nodes", []))
    return ""


def gnome_focused():
    answer = subprocess.run(
        ["gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path",
         "/org/gnome/Shell", "--method", "org.gnome.Shell.Eval",
         "global.display.focus_window ? global.display.focus_window.get_title() : ''"],
        check=True, capture_output=True, text=True).stdout
    # (true, '"title"')
    return answer.split(",", 1)[1].strip(" ()\n'\"")


def kwin_focused():
    # KWin tells no client which window is active; the toolkits tell it on the accessibility
    # bus, and XWayland names the active X window.
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        for frame_index in range(application.get_child_count() if application else 0):
            frame = application.get_child_at_index(frame_index)
            if frame and frame.get_state_set().contains(Atspi.StateType.ACTIVE):
                return frame.get_name() or ""
    active = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True,
                            text=True).stdout
    return "" if active.strip().endswith("0x0") else "an X window"


class Probe:
    def __init__(self, executable):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([executable], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, env=environment)
        self.platform = self.read().split()[1]

    def read(self):
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("the probe ended")
        return line.strip()

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.read()

    def end(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, holds, what):
        print(("ok    " if holds else "FAIL  ") + what)
        if not holds:
            self.failures.append(what)


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.05)
    return condition()


def screen_row(x, y, width):
    """sway only: the pixels of a row of the screen as grim captures them, 3 bytes each."""
    ppm = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} {width}x1", "-"], check=True,
                         capture_output=True).stdout
    return ppm[-3 * width:]


def kwin_input(commands):
    """KWin's fake input, through the tests' client that VELQUIN_FAKE_INPUT names (KWin grants
    it to that program only); False without one."""
    program = os.environ.get("VELQUIN_FAKE_INPUT")
    if not program:
        return False
    answer = subprocess.run([program], input="\n".join(commands) + "\n", capture_output=True,
                            text=True, timeout=30)
    if answer.stdout.split() != ["ready"] + ["ok"] * len(commands):
        raise RuntimeError(f"KWin's fake input failed: {answer.stdout} {answer.stderr}")
    return True


def type_text(kind, text):
    if kind == "sway":
        # Each run is a new keyboard, whose keymap must reach XWayland before its first key.
        subprocess.run(["wtype", "-s", "300", text], check=True)
        return True
    if kind == "gnome":
        subprocess.run([sys.executable, GNOME_INPUT, "type", text], check=True)
        return True
    return kwin_input([f"{step} {letter}" for letter in text for step in ("down", "up")])


def click(kind, x, y):
    if kind == "sway":
        for command in (["cursor", "set", str(x), str(y)], ["cursor", "press", "button1"],
                        ["cursor", "release", "button1"]):
            subprocess.run(["swaymsg", "seat", "-"] + command, check=True,
                           stdout=subprocess.DEVNULL)
        return True
    if kind == "gnome":
        subprocess.run([sys.executable, GNOME_INPUT, "move", str(x), str(y)], check=True)
        subprocess.run([sys.executable, GNOME_INPUT, "click", "1"], check=True)
        return True
    return kwin_input([f"move {x} {y}", "press left", "release left"])


def main():
    probe_path = sys.argv[1]
    kind = compositor()
    focused = {"sway": sway_focused, "gnome": gnome_focused, "kwin": kwin_focused}[kind]
    checks = Checks()
    folder = tempfile.mkdtemp()
    document = os.path.join(folder, EDITOR_TITLE)
    with open(document, "w") as handle:
        handle.write("The quick brown fox\n")
    editor = subprocess.Popen(["mousepad", "--disable-server", document],
                              env=dict(os.environ, GDK_BACKEND="wayland"),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    probe = None
    try:
        editor_has_focus = lambda: EDITOR_TITLE in focused()
        if not wait_for(editor_has_focus, 30):
            sys.exit(f"the editor did not get the focus (focused: {focused()!r})")
        probe = Probe(probe_path)
        # The monitor is 1280 x 800 in the test sessions.
        points = [("middle", 400, 300), ("near the right edge", 1270, 300),
                  ("near the bottom", 400, 795), ("top left corner", 3, 3)]
        times = []
        for name, x, y in points:
            answer = probe.ask(f"show {x} {y}").split()
            checks.expect(answer[1] != "none", f"{kind}: the popover shows ({name})")
            if answer[1] == "none":
                continue
            left, top, width, height, tip_x, tip_y = map(int, answer[1:7])
            times.append(float(answer[7]))
            right, bottom = left + width, top + height
            checks.expect(0 <= left and right <= 1280 and 0 <= top and bottom <= 800,
                          f"{kind}: {name}: within the monitor ({left},{top} {width}x{height})")
            # Below or above the tip, or beside it where the free area leaves no room.
            checks.expect(tip_y in (top, bottom) or tip_x in (left, right),
                          f"{kind}: {name}: hangs from its arrow's tip ({tip_x},{tip_y})")
            if name == "middle":
                checks.expect(abs(tip_x - (x + 50)) <= 1 and abs(tip_y - y) <= 1 and
                              abs(left + width // 2 - tip_x) <= 1,
                              f"{kind}: middle: exactly below the asked point")
            if kind == "sway":
                # Where the outline leaves the corner, the editor shows through (not black).
                corner = tuple(screen_row(left, bottom - 1, 1))
                checks.expect(corner != (0, 0, 0), f"sway: {name}: its corner is not black")
                shown_row = screen_row(left, top + height // 2, width)
            checks.expect(editor_has_focus(), f"{kind}: {name}: the editor keeps the focus")
            if name == "middle" and click(kind, left + width // 2, top + height // 2):
                time.sleep(0.3)
                checks.expect(editor_has_focus(),
                              f"{kind}: a click on the popover leaves the focus with the editor")
            probe.ask("hide")
            checks.expect(editor_has_focus(), f"{kind}: {name}: the editor has it after")
            if kind == "sway":
                # The screen shows it where X has it: its middle row changes as it goes.
                checks.expect(wait_for(
                    lambda: screen_row(left, top + height // 2, width) != shown_row, 5),
                    f"sway: {name}: it showed on the screen where X has it")

        # Opened again, as the typing shortcut does: the previous input is selected and replaced.
        for opening in ("first", "second"):
            checks.expect(probe.ask("open") == "panel key",
                          f"{kind}: {opening} opening: the panel takes the keyboard")
            checks.expect(wait_for(lambda: not editor_has_focus(), 5),
                          f"{kind}: {opening} opening: the compositor moved the focus to the panel")
            # Letters that every session's input can type.
            if type_text(kind, "ax"):
                checks.expect(wait_for(lambda: probe.ask("text") == "text ax", 10),
                              f"{kind}: {opening} opening: keys reach the panel "
                              f"({probe.ask('text')!r})")
            probe.ask("close")
            checks.expect(wait_for(editor_has_focus, 5),
                          f"{kind}: {opening} opening: the editor has the focus back")
        if times:
            times.sort()
            print(f"{kind}: show to mapped, ms: median {times[len(times) // 2]:.1f}, "
                  f"max {times[-1]:.1f}")
    finally:
        if probe:
            probe.end()
        editor.terminate()
        editor.wait(timeout=10)
        shutil.rmtree(folder, ignore_errors=True)
    if checks.failures:
        sys.exit(f"{len(checks.failures)} checks failed")


if __name__ == "__main__":
    main()
