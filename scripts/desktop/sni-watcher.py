#!/usr/bin/python3
"""A StatusNotifierWatcher on the session bus that also claims a host is present.

Tray icons then register with it instead of needing a panel; tray-menu.py reads their menus.
Items are kept as "<bus name><object path>" and dropped when their bus name goes away. Ends by
itself after --lifetime seconds.
"""

import argparse
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACE = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg name="service" type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg name="service" type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
    <signal name="StatusNotifierHostUnregistered"/>
  </interface>
</node>
"""
NAME = "org.kde.StatusNotifierWatcher"
PATH = "/StatusNotifierWatcher"


def log(text):
    sys.stderr.write("watcher: %s\n" % text)
    sys.stderr.flush()


class Watcher:
    def __init__(self, connection):
        self.connection = connection
        self.items = []
        self.watches = {}
        info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
        connection.register_object(PATH, info, self.on_call, self.on_get_property, None)

    def emit(self, signal, parameters):
        self.connection.emit_signal(None, PATH, NAME, signal, parameters)

    def on_call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierHost":
            invocation.return_value(None)
            return
        service = parameters.unpack()[0]
        # Some items pass their object path only, meaning "at my own bus name".
        if service.startswith("/"):
            bus_name, object_path = sender, service
        else:
            bus_name, object_path = service, "/StatusNotifierItem"
        item = bus_name + object_path
        if item not in self.items:
            self.items.append(item)
            self.watches[item] = Gio.bus_watch_name_on_connection(
                connection, bus_name, Gio.BusNameWatcherFlags.NONE, None,
                lambda _connection, _name: self.drop(item))
            log("registered %s" % item)
            self.emit("StatusNotifierItemRegistered", GLib.Variant("(s)", (item,)))
        invocation.return_value(None)

    def drop(self, item):
        if item in self.items:
            self.items.remove(item)
            Gio.bus_unwatch_name(self.watches.pop(item))
            log("unregistered %s" % item)
            self.emit("StatusNotifierItemUnregistered", GLib.Variant("(s)", (item,)))

    def on_get_property(self, connection, sender, path, interface, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", self.items)
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        return GLib.Variant("i", 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lifetime", type=float, default=900)
    options = parser.parse_args()

    loop = GLib.MainLoop()
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    Watcher(connection)
    Gio.bus_own_name_on_connection(
        connection, NAME, Gio.BusNameOwnerFlags.DO_NOT_QUEUE,
        lambda *_: log("watching as %s" % NAME),
        lambda *_: (log("could not own %s" % NAME), loop.quit()))
    GLib.timeout_add(int(options.lifetime * 1000), loop.quit)
    loop.run()


if __name__ == "__main__":
    main()
