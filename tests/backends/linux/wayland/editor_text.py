#!/usr/bin/python3
"""editor_text.py PID: prints the text of the editable text of process PID's application, as
the accessibility bus tells it; waits up to 20 s for the application to show one."""
import sys
import time

import pyatspi


def editable_text(node, depth=0):
    if depth > 30:
        return None
    try:
        if node.getState().contains(pyatspi.STATE_EDITABLE) and node.queryText() is not None:
            return node
    except NotImplementedError:
        pass
    for child in node:
        if child is not None:
            found = editable_text(child, depth + 1)
            if found is not None:
                return found
    return None


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                found = editable_text(application)
                if found is not None:
                    text = found.queryText()
                    sys.stdout.write(text.getText(0, text.characterCount))
                    return 0
        time.sleep(0.2)
    sys.stderr.write(f"no editable text in process {pid}\n")
    return 1


sys.exit(main())
