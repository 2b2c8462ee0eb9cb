#!/usr/bin/python3
"""What the compositor of the Wayland test session says about its windows: each one's process,
title, rectangle on the screen and whether it has the focus, and bringing one to the front. sway
through its IPC, KWin through a script it runs, which reports over the session bus. Importable by
the Wayland desktop tests; run alone it prints the windows."""

import json
import os
import subprocess
import tempfile
import time
import uuid

from gi.repository import Gio, GLib

WAIT = 15  # seconds


class Window:
    def __init__(self, pid, title, rect, focused, x11):
        self.pid, self.title, self.rect, self.focused, self.x11 = pid, title, rect, focused, x11

    def __repr__(self):
        return "%s %r pid %s at %s%s" % ("X11" if self.x11 else "Wayland", self.title, self.pid,
                                         self.rect, ", focused" if self.focused else "")


class Sway:
    name = "sway"

    def windows(self):
        tree = json.loads(subprocess.run(["swaymsg", "-t", "get_tree", "-r"], check=True,
                                         capture_output=True, text=True, timeout=WAIT).stdout)
        found = []

        def walk(node):
            if node.get("pid") and node["type"] in ("con", "floating_con"):
                rect = node["rect"]
                found.append(Window(node["pid"], node.get("name") or "",
                                    (rect["x"], rect["y"], rect["width"], rect["height"]),
                                    node.get("focused", False), node.get("shell") == "xwayland"))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def activate(self, pid):
        subprocess.run(["swaymsg", "[pid=%d] focus" % pid], check=True, capture_output=True,
                       timeout=WAIT)


# Runs once: every window with its process, caption, frame and buffer rectangles and focus.
KWIN_SCRIPT = """
var clients = workspace.clientList();
var windows = [];
var activate = %(activate)d;
for (var i = 0; i < clients.length; i++) {
    var c = clients[i];
    if (activate > 0 && c.pid == activate && c.normalWindow) {
        workspace.activeClient = c;
    }
}
for (var i = 0; i < clients.length; i++) {
    var c = clients[i];
    var g = c.bufferGeometry;
    windows.push({pid: c.pid, title: c.caption, x: g.x, y: g.y, width: g.width, height: g.height,
                  active: c.active, x11: c.windowId > 0});
}
callDBus("%(service)s", "/", "%(service)s", "Report", JSON.stringify(windows));
"""

REPORT_INTERFACE = """<node><interface name="%s"><method name="Report">
<arg direction="in" type="s"/></method></interface></node>"""


class KWin:
    """A KWin script per question; its answer comes back as a call of this process's Report."""

    name = "kwin"

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.service = "org.velquin.DesktopTest.KWin%d" % os.getpid()
        self.reports = []
        info = Gio.DBusNodeInfo.new_for_xml(REPORT_INTERFACE % self.service)
        self.bus.register_object("/", info.interfaces[0], self.on_call, None, None)
        self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "RequestName",
                           GLib.Variant("(su)", (self.service, 4)), None,
                           Gio.DBusCallFlags.NONE, WAIT * 1000, None)
        self.folder = tempfile.mkdtemp(prefix="kwin-scripts-")

    def on_call(self, _bus, _sender, _path, _interface, _method, arguments, invocation):
        self.reports.append(arguments.unpack()[0])
        invocation.return_value(None)

    def kwin(self, path, interface, method, arguments=None):
        return self.bus.call_sync("org.kde.KWin", path, interface, method, arguments, None,
                                  Gio.DBusCallFlags.NONE, WAIT * 1000, None)

    def run_script(self, activate=0):
        name = "velquin-test-%s" % uuid.uuid4().hex
        path = os.path.join(self.folder, name + ".js")
        with open(path, "w") as out:
            out.write(KWIN_SCRIPT % {"activate": activate, "service": self.service})
        self.reports.clear()
        number = self.kwin("/Scripting", "org.kde.kwin.Scripting", "loadScript",
                           GLib.Variant("(ss)", (path, name))).unpack()[0]
        try:
            self.kwin("/%d" % number, "org.kde.kwin.Script", "run")
            deadline = time.monotonic() + WAIT
            context = GLib.MainContext.default()
            while not self.reports:
                if time.monotonic() > deadline:
                    raise TimeoutError("KWin's script reported nothing within %d s" % WAIT)
                context.iteration(False) or time.sleep(0.01)
        finally:
            self.kwin("/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                      GLib.Variant("(s)", (name,)))
            os.remove(path)
        return [Window(w["pid"], w["title"], (w["x"], w["y"], w["width"], w["height"]),
                       w["active"], w["x11"]) for w in json.loads(self.reports[-1])]

    def windows(self):
        return self.run_script()

    def activate(self, pid):
        self.run_script(activate=pid)


def for_session():
    return {"sway": Sway, "kwin": KWin}[os.environ["WAYLAND_SESSION_COMPOSITOR"]]()


def focused(compositor):
    """The window with the focus, or None."""
    return next((window for window in compositor.windows() if window.focused), None)


def windows_of(compositor, pid):
    return [window for window in compositor.windows() if window.pid == pid]


if __name__ == "__main__":
    for shown in for_session().windows():
        print(shown)
