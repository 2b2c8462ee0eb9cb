#!/usr/bin/python3
"""Keys and pointer input that mutter itself delivers, in the GNOME test session, through one
persistent org.gnome.Mutter.RemoteDesktop session. Mutter ties such a session to the bus
connection that made it (and the seat has no keyboard without one), so one process keeps it and
serves the others:

  gnome_input.py serve                  keeps the session, owns org.velquin.TestInput (the
                                        session's launcher starts it)
  gnome_input.py key NAME down|up|tap   a key by its keysym name (Control_L, Alt_L, a, Return)
  gnome_input.py move X Y               the pointer to X,Y in global coordinates
  gnome_input.py click [BUTTON [COUNT]] BUTTON 1 (left), 2 (middle), 3 (right)
  gnome_input.py type TEXT              TEXT's characters, one key each

Absolute motion needs a ScreenCast stream tied to the session: the service records the primary
monitor (the stream only names the area; PipeWire carries frames nobody reads). Importable:
Input() sends the same from Python, each call returning once mutter has the event.
"""

import sys
import time

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gio, GLib  # noqa: E402

NAME = "org.velquin.TestInput"
PATH = "/org/velquin/TestInput"
INTERFACE = "org.velquin.TestInput"
INTROSPECTION = """
<node>
  <interface name="org.velquin.TestInput">
    <method name="Key"><arg type="u" name="keysym"/><arg type="b" name="pressed"/></method>
    <method name="Move"><arg type="d" name="x"/><arg type="d" name="y"/></method>
    <method name="Button"><arg type="u" name="button"/><arg type="b" name="pressed"/></method>
  </interface>
</node>
"""
MUTTER_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
MUTTER_CAST = "org.gnome.Mutter.ScreenCast"
# Linux's input event codes of the buttons, which mutter takes.
BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111}
CALL_TIMEOUT_MS = 10000
# Well within the toolkits' double-click time, so that COUNT clicks make one multiple click.
CLICK_GAP = 0.08


def call(bus, name, path, interface, method, parameters=None, reply=None):
    return bus.call_sync(name, path, interface, method, parameters,
                         GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                         CALL_TIMEOUT_MS, None)


def wait_for_name(bus, name, seconds):
    deadline = time.monotonic() + seconds
    while True:
        owner = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "NameHasOwner", GLib.Variant("(s)", (name,)), "(b)").unpack()[0]
        if owner:
            return
        if time.monotonic() >= deadline:
            raise TimeoutError("%s is not on the session bus after %d s" % (name, seconds))
        time.sleep(0.1)


class RemoteDesktop:
    """One started RemoteDesktop session with a ScreenCast stream of the primary monitor."""

    def __init__(self, bus):
        self.bus = bus
        wait_for_name(bus, MUTTER_DESKTOP, 30)
        self.session = call(bus, MUTTER_DESKTOP, "/org/gnome/Mutter/RemoteDesktop", MUTTER_DESKTOP,
                            "CreateSession", None, "(o)").unpack()[0]
        session_id = call(bus, MUTTER_DESKTOP, self.session, "org.freedesktop.DBus.Properties",
                          "Get", GLib.Variant("(ss)", (MUTTER_DESKTOP + ".Session", "SessionId")),
                          "(v)").unpack()[0]
        cast = call(bus, MUTTER_CAST, "/org/gnome/Mutter/ScreenCast", MUTTER_CAST, "CreateSession",
                    GLib.Variant("(a{sv})", ({"remote-desktop-session-id":
                                              GLib.Variant("s", session_id)},)), "(o)").unpack()[0]
        self.stream = call(bus, MUTTER_CAST, cast, MUTTER_CAST + ".Session", "RecordMonitor",
                           GLib.Variant("(sa{sv})", ("", {})), "(o)").unpack()[0]
        self.notify("Start")
        # Mutter drops the first key of a new session: it goes now, to no application.
        shift = Gdk.KEY_Shift_L
        self.key(shift, True)
        self.key(shift, False)

    def notify(self, method, signature=None, *values):
        call(self.bus, MUTTER_DESKTOP, self.session, MUTTER_DESKTOP + ".Session", method,
             GLib.Variant(signature, values) if signature else None)

    def key(self, keysym, pressed):
        self.notify("NotifyKeyboardKeysym", "(ub)", keysym, pressed)

    def move(self, x, y):
        self.notify("NotifyPointerMotionAbsolute", "(sdd)", self.stream, x, y)

    def button(self, button, pressed):
        self.notify("NotifyPointerButton", "(ib)", BUTTONS[button], pressed)


def serve():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    desktop = RemoteDesktop(bus)
    methods = {"Key": desktop.key, "Move": desktop.move, "Button": desktop.button}

    def on_call(_connection, _sender, _path, _interface, method, parameters, invocation):
        try:
            methods[method](*parameters.unpack())
            invocation.return_value(None)
        except GLib.Error as error:
            invocation.return_dbus_error("org.velquin.TestInput.Failed", error.message)

    node = Gio.DBusNodeInfo.new_for_xml(INTROSPECTION)
    bus.register_object(PATH, node.interfaces[0], on_call, None, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE, None,
                                   lambda *_: loop.quit())
    loop.run()
    return 1  # the name was lost or never had


def keysym(name):
    value = Gdk.keyval_from_name(name)
    if value in (0, 0xffffff):
        raise ValueError("no key named %r" % name)
    return value


class Input:
    """The session's input service, from another process."""

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def _send(self, method, signature, *values):
        call(self.bus, NAME, PATH, INTERFACE, method, GLib.Variant(signature, values))

    def key(self, name, pressed):
        self._send("Key", "(ub)", keysym(name), pressed)

    def tap(self, name):
        self.key(name, True)
        self.key(name, False)

    def move(self, x, y):
        self._send("Move", "(dd)", float(x), float(y))

    def button(self, button, pressed):
        self._send("Button", "(ub)", button, pressed)

    def click(self, button=1, count=1, gap=CLICK_GAP):
        for index in range(count):
            if index:
                time.sleep(gap)
            self.button(button, True)
            self.button(button, False)

    def type(self, text):
        for character in text:
            self.tap(Gdk.keyval_name(Gdk.unicode_to_keyval(ord(character))))


def main(arguments):
    if arguments[:1] == ["serve"]:
        return serve()
    command, values = (arguments[0], arguments[1:]) if arguments else ("", [])
    sink = Input()
    if command == "key" and len(values) == 2 and values[1] in ("down", "up", "tap"):
        if values[1] == "tap":
            sink.tap(values[0])
        else:
            sink.key(values[0], values[1] == "down")
    elif command == "move" and len(values) == 2:
        sink.move(float(values[0]), float(values[1]))
    elif command == "click" and len(values) <= 2:
        sink.click(*(int(value) for value in values))
    elif command == "type" and len(values) == 1:
        sink.type(values[0])
    else:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
