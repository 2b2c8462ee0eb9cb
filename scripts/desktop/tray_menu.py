#!/usr/bin/python3
"""Reads and clicks the menus of tray icons registered with sni-watcher.py.

  tray_menu.py ready          exits 0 when a tray icon is registered, else 1
  tray_menu.py show           the menu of the first tray icon, indented, one item a line
  tray_menu.py layout         the same as JSON
  tray_menu.py click ITEM     chooses the item with that dbusmenu id, or with that label
  tray_menu.py icon           the first tray icon's theme icon name, then its pixmaps' sizes

Importable by the desktop tests and figures.
"""

import json
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

TIMEOUT_MS = 10000


def _call(bus_name, path, interface, method, parameters, reply_type):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    return bus.call_sync(bus_name, path, interface, method, parameters,
                         GLib.VariantType.new(reply_type) if reply_type else None,
                         Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()


def _property(bus_name, path, interface, name):
    return _call(bus_name, path, "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", (interface, name)), "(v)")[0]


def items():
    """The registered tray icons as (bus name, object path) pairs."""
    registered = _property("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                           "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")
    pairs = []
    for item in registered:
        slash = item.index("/")
        pairs.append((item[:slash], item[slash:]))
    return pairs


def wait_for_item(seconds):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = items()
            if found:
                return found[0]
        except GLib.Error:
            pass
        if time.monotonic() >= deadline:
            raise TimeoutError("no tray icon registered within %d s" % seconds)
        time.sleep(0.2)


def _menu_address(item):
    bus_name, path = item
    return bus_name, _property(bus_name, path, "org.kde.StatusNotifierItem", "Menu")


def icon(item):
    """The item's theme icon name ("" for none) and the sizes of the pixmaps it also gives."""
    bus_name, path = item
    name = _property(bus_name, path, "org.kde.StatusNotifierItem", "IconName")
    pixmaps = _property(bus_name, path, "org.kde.StatusNotifierItem", "IconPixmap")
    return name, [(width, height) for width, height, _data in pixmaps]


def _node(layout):
    identifier, properties, children = layout
    node = {"id": identifier}
    node.update(properties)
    node["children"] = [_node(child) for child in children]
    return node


def menu_layout(item):
    """The whole menu tree: dicts of dbusmenu properties plus "id" and "children"."""
    bus_name, menu_path = _menu_address(item)
    _revision, layout = _call(bus_name, menu_path, "com.canonical.dbusmenu", "GetLayout",
                              GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
    return _node(layout)


def click(item, identifier):
    bus_name, menu_path = _menu_address(item)
    _call(bus_name, menu_path, "com.canonical.dbusmenu", "Event",
          GLib.Variant("(isvu)", (identifier, "clicked", GLib.Variant("i", 0), 0)), None)


def labelled(node, label):
    """The first item, depth first, with that label."""
    for child in node["children"]:
        if child.get("label") == label:
            return child
        found = labelled(child, label)
        if found:
            return found
    return None


def visible_children(node):
    return [child for child in node["children"] if child.get("visible", True)]


def render(node, depth=0):
    lines = []
    for child in visible_children(node):
        if child.get("type") == "separator":
            text = "----"
        else:
            text = child.get("label", "")
            if child.get("toggle-type"):
                text = ("[x] " if child.get("toggle-state") == 1 else "[ ] ") + text
            if child.get("children-display") == "submenu":
                text += " >"
        lines.append("  " * depth + text + "  (id %d)" % child["id"])
        lines.extend(render(child, depth + 1))
    return lines


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "show"
    if command == "ready":
        return 0 if items() else 1
    item = wait_for_item(15)
    if command == "show":
        print("\n".join(render(menu_layout(item))))
    elif command == "layout":
        print(json.dumps(menu_layout(item), ensure_ascii=False, indent=1))
    elif command == "icon":
        name, sizes = icon(item)
        print("\n".join([name] + ["%dx%d" % size for size in sizes]))
    elif command == "click" and len(sys.argv) == 3:
        wanted = sys.argv[2]
        click(item, int(wanted) if wanted.isdigit() else labelled(menu_layout(item), wanted)["id"])
    else:
        sys.exit(__doc__)
    return 0


if __name__ == "__main__":
    sys.exit(main())
