#!/usr/bin/python3
# A GTK 3 window at the top left: a label above a password entry holding argv[1], the entry
# focused. It prints "ready" on the descriptor argv[2] names once it is shown.
import os
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

window = Gtk.Window(title="Velquin password entry")
window.set_default_size(320, 120)
window.move(0, 0)
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=8)
box.pack_start(Gtk.Label(label="Password:"), True, True, 0)
entry = Gtk.Entry(visibility=False)
entry.set_text(sys.argv[1])
box.pack_start(entry, True, True, 0)
window.add(box)
window.connect("destroy", Gtk.main_quit)
window.show_all()
entry.grab_focus()


def announce():
    with os.fdopen(int(sys.argv[2]), "w") as ready:
        ready.write("ready\n")
    return False


GLib.idle_add(announce)
Gtk.main()
