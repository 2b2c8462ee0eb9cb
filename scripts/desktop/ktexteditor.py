#!/usr/bin/python3
"""KTextEditor's ways over the accessibility bus (KWrite, Kate), for the desktop tests' helpers:
its characters have no height, only their row's top, and lie right of where they are drawn by
the width of the line-number border (the first character of a row is drawn at the view's left)."""

import pyatspi

APPLICATIONS = ("kwrite",)
ROW_HEIGHT = 10  # less than a row of the default font: a point this far below the top is on it


def screen_character_extents(text_node, offset):
    text = text_node.queryText()
    x, y, width, _ = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
    row_start = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)[1]
    border = (text.getCharacterExtents(row_start, pyatspi.DESKTOP_COORDS)[0] -
              text_node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[0])
    return x - border, y, width, ROW_HEIGHT
