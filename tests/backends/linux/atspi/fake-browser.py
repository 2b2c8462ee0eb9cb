#!/usr/bin/python3
"""An application on the accessibility bus that shows its page the way Chromium does: its frame
counts a child it cannot give until a client reads the frame's attributes; then the window's
contents are there at once and the page's contents (one child of its document) PAGE_DELAY later.

  fake-browser.py TOOLKIT_NAME FD

TOOLKIT_NAME is what it calls its toolkit. It writes "ready" to the descriptor FD once it is on
the bus, then "attributes read" each time a client reads the frame's attributes."""

import os
import sys

from gi.repository import Gio, GLib

PAGE_DELAY_MS = 60
PREFIX = "/org/a11y/atspi/accessible/"
NULL = "/org/a11y/atspi/null"
ROLES = {"root": 75, "frame": 23, "window": 39, "page": 95, "paragraph": 39}
SHOWING, VISIBLE = 25, 30
XML = """<node>
<interface name="org.a11y.atspi.Accessible">
  <property name="Name" type="s" access="read"/>
  <property name="Description" type="s" access="read"/>
  <property name="Parent" type="(so)" access="read"/>
  <property name="ChildCount" type="i" access="read"/>
  <property name="Locale" type="s" access="read"/>
  <property name="AccessibleId" type="s" access="read"/>
  <method name="GetChildAtIndex"><arg direction="in" type="i"/>
    <arg direction="out" type="(so)"/></method>
  <method name="GetChildren"><arg direction="out" type="a(so)"/></method>
  <method name="GetIndexInParent"><arg direction="out" type="i"/></method>
  <method name="GetRole"><arg direction="out" type="u"/></method>
  <method name="GetState"><arg direction="out" type="au"/></method>
  <method name="GetAttributes"><arg direction="out" type="a{ss}"/></method>
  <method name="GetApplication"><arg direction="out" type="(so)"/></method>
  <method name="GetInterfaces"><arg direction="out" type="as"/></method>
</interface>
<interface name="org.a11y.atspi.Application">
  <property name="ToolkitName" type="s" access="read"/>
  <property name="Version" type="s" access="read"/>
  <property name="AtspiVersion" type="s" access="read"/>
  <property name="Id" type="i" access="readwrite"/>
</interface>
<interface name="org.a11y.atspi.Collection">
  <method name="GetMatches">
    <arg direction="in" type="(aiia{ss}iaiiasib)"/><arg direction="in" type="u"/>
    <arg direction="in" type="i"/><arg direction="in" type="b"/>
    <arg direction="out" type="a(so)"/></method>
</interface>
</node>"""


class FakeBrowser:
    def __init__(self, toolkit, report):
        self.toolkit = toolkit
        self.report = report
        self.contents = False
        self.page_contents = False
        address = Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.name = self.bus.get_unique_name()
        info = Gio.DBusNodeInfo.new_for_xml(XML)
        for node in ROLES:
            for interface in info.interfaces:
                if node == "root" or interface.name != "org.a11y.atspi.Application":
                    self.bus.register_object(PREFIX + node, interface, self.call, self.get,
                                            lambda *_: True)
        self.bus.call_sync("org.a11y.atspi.Registry", PREFIX + "root", "org.a11y.atspi.Socket",
                           "Embed", GLib.Variant("((so))", ((self.name, PREFIX + "root"),)),
                           GLib.VariantType("((so))"), Gio.DBusCallFlags.NONE, -1)

    def ref(self, node):
        return (self.name, PREFIX + node if node else NULL)

    def parent(self, node):
        if node == "root":
            return ("org.a11y.atspi.Registry", PREFIX + "root")
        return self.ref({"frame": "root", "window": "frame", "page": "window",
                         "paragraph": "page"}[node])

    def children(self, node):
        """The children it counts, None for one it cannot give."""
        if node == "root":
            return ["frame"]
        if node == "frame":
            return ["window" if self.contents else None]
        if node == "window":
            return ["page"]
        if node == "page":
            return ["paragraph"] if self.page_contents else []
        return []

    def get(self, _bus, _sender, path, _interface, name):
        node = path[len(PREFIX):]
        values = {"Name": GLib.Variant("s", self.toolkit + " browser" if node == "root" else ""),
                  "Description": GLib.Variant("s", ""),
                  "Parent": GLib.Variant("(so)", self.parent(node)),
                  "ChildCount": GLib.Variant("i", len(self.children(node))),
                  "Locale": GLib.Variant("s", "C"), "AccessibleId": GLib.Variant("s", ""),
                  "ToolkitName": GLib.Variant("s", self.toolkit),
                  "Version": GLib.Variant("s", "1.0"), "AtspiVersion": GLib.Variant("s", "2.1"),
                  "Id": GLib.Variant("i", 1)}
        return values[name]

    def call(self, _bus, _sender, path, _interface, method, parameters, invocation):
        node = path[len(PREFIX):]
        children = self.children(node)
        if method == "GetChildAtIndex":
            index = parameters.unpack()[0]
            child = children[index] if 0 <= index < len(children) else None
            reply = GLib.Variant("((so))", (self.ref(child),))
        elif method == "GetChildren":
            reply = GLib.Variant("(a(so))", ([self.ref(child) for child in children if child],))
        elif method == "GetIndexInParent":
            reply = GLib.Variant("(i)", (0,))
        elif method == "GetRole":
            reply = GLib.Variant("(u)", (ROLES[node],))
        elif method == "GetState":
            reply = GLib.Variant("(au)", ([1 << SHOWING | 1 << VISIBLE, 0],))
        elif method == "GetAttributes":
            if node == "frame":
                self.expose()
            reply = GLib.Variant("(a{ss})", ({},))
        elif method == "GetApplication":
            reply = GLib.Variant("((so))", (self.ref("root"),))
        elif method == "GetInterfaces":
            reply = GLib.Variant("(as)", (["org.a11y.atspi.Accessible",
                                           "org.a11y.atspi.Collection"],))
        elif method == "GetMatches":  # the shown page, once the window's contents are there
            reply = GLib.Variant("(a(so))", ([self.ref("page")] if self.contents else [],))
        else:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", method)
            return
        invocation.return_value(reply)

    def expose(self):
        os.write(self.report, b"attributes read\n")
        if not self.contents:
            self.contents = True
            GLib.timeout_add(PAGE_DELAY_MS, self.show_page_contents)

    def show_page_contents(self):
        self.page_contents = True
        return GLib.SOURCE_REMOVE


def main():
    report = int(sys.argv[2])
    FakeBrowser(sys.argv[1], report)
    os.write(report, b"ready\n")
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
