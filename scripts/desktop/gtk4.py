#!/usr/bin/python3
"""GTK 4's ways over the accessibility bus, for the desktop tests' helpers: it marks what is on the
screen visible, never showing, and gives extents relative to its window only (its character
extents in screen coordinates are an error)."""

import pyatspi

import gesture


def is_gtk4(app):
    return (app.get_toolkit_name().lower() == "gtk" and
            app.get_toolkit_version().split(".")[0].isdigit() and
            int(app.get_toolkit_version().split(".")[0]) >= 4)


def shown(node, gtk4):
    return node.getState().contains(pyatspi.STATE_VISIBLE if gtk4 else pyatspi.STATE_SHOWING)


def frame_of(node):
    """The top-level window (a child of the application) that holds node."""
    while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node


def window_origin(frame, window):
    """Where on the screen the origin of frame's coordinates lies: GTK draws the same shadow all
    round its window inside the X client window."""
    x, y, width, height = gesture.window_geometry(window)
    _, _, frame_width, frame_height = frame.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return x + max(0, (width - frame_width) // 2), y + max(0, (height - frame_height) // 2)


def screen_character_extents(text_node, offset, window):
    x, y, width, height = text_node.queryText().getCharacterExtents(offset,
                                                                   pyatspi.WINDOW_COORDS)
    left, top = window_origin(frame_of(text_node), window)
    return x + left, y + top, width, height
