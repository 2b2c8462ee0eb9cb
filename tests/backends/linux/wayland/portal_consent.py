#!/usr/bin/python3
"""portal_consent.py: waits up to 20 s for xdg-desktop-portal-gnome's Remote desktop dialog,
ticks "Allow remote interaction" (Share stays insensitive until then) and presses Share, as the
user would; exits 1 when no dialog came."""
import sys
import time

import pyatspi


def find(node, role, name_part, depth=0):
    if node is None or depth > 20:
        return None
    try:
        if node.getRoleName() == role and name_part in (node.name or ""):
            return node
        children = list(node)
    except Exception:
        return None
    for child in children:
        found = find(child, role, name_part, depth + 1)
        if found is not None:
            return found
    return None


deadline = time.monotonic() + 20
while time.monotonic() < deadline:
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.name != "xdg-desktop-portal-gnome":
            continue
        dialog = find(application, "frame", "Remote desktop")
        if dialog is None:
            continue
        interaction = find(dialog, "check box", "Allow remote interaction")
        if interaction is not None and not interaction.getState().contains(pyatspi.STATE_CHECKED):
            interaction.queryAction().doAction(0)
        share = find(dialog, "push button", "Share")
        if share is not None and share.getState().contains(pyatspi.STATE_SENSITIVE):
            share.queryAction().doAction(0)
            sys.exit(0)
    time.sleep(0.2)
sys.stderr.write("no Remote desktop dialog came\n")
sys.exit(1)
