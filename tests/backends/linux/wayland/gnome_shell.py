#!/usr/bin/python3
"""What only gnome-shell knows in the GNOME test session, read with org.gnome.Shell.Eval (which
the session's own extension lets answer): the windows with their frame and buffer rectangles,
pid, client type and focus, and the pointer.

  gnome_shell.py windows     a line per window, front last
  gnome_shell.py pointer     x y
  gnome_shell.py eval CODE   the answer of any JavaScript expression
"""

import json
import sys

from gi.repository import Gio, GLib

WINDOWS = """JSON.stringify(global.get_window_actors().map(actor => actor.meta_window).map(window => {
    const frame = window.get_frame_rect(), buffer = window.get_buffer_rect();
    return {id: window.get_id(), title: window.get_title(), pid: window.get_pid(),
            wmClass: window.get_wm_class(),
            x11: window.get_client_type() === 1, focus: window.has_focus(),
            frame: [frame.x, frame.y, frame.width, frame.height],
            buffer: [buffer.x, buffer.y, buffer.width, buffer.height]};
}))"""


class ShellError(Exception):
    pass


def evaluate(code):
    """The value of the JavaScript expression code inside gnome-shell, as JSON text."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    success, answer = bus.call_sync("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
                                    "Eval", GLib.Variant("(s)", (code,)),
                                    GLib.VariantType("(bs)"), Gio.DBusCallFlags.NONE, 10000,
                                    None).unpack()
    if not success:
        raise ShellError("gnome-shell could not evaluate %r: %s" % (code, answer))
    return answer


def windows():
    """Every window gnome-shell shows, in stacking order (front last), as dictionaries of id
    (gnome-shell's, for as long as the window lives), title, pid, wmClass, x11, focus, frame and
    buffer ([x, y, width, height])."""
    return json.loads(json.loads(evaluate(WINDOWS)))


def focused_window():
    return next((window for window in windows() if window["focus"]), None)


def windows_of(pid):
    return [window for window in windows() if window["pid"] == pid]


def pointer():
    x, y, _modifiers = json.loads(evaluate("global.get_pointer()"))
    return x, y


def main(arguments):
    if arguments == ["windows"]:
        for window in windows():
            print(json.dumps(window))
    elif arguments == ["pointer"]:
        print("%d %d" % pointer())
    elif len(arguments) == 2 and arguments[0] == "eval":
        print(evaluate(arguments[1]))
    else:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
