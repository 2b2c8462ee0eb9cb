#!/usr/bin/python3
"""Follows velquin's log file on the test desktop, noting when each new line appeared (velquin
writes and flushes a line at a time, and its lines carry no times of their own). Importable by the
desktop tests and figures."""

import time

POLL_SECONDS = 0.002


class LogWatch:
    def __init__(self, path):
        self.stream = open(path, "rb")
        self.stream.seek(0, 2)
        self.partial = b""
        self.lines = []  # (time.monotonic() when seen, text)

    def poll(self):
        chunk = self.stream.read()
        if chunk:
            now = time.monotonic()
            *complete, self.partial = (self.partial + chunk).split(b"\n")
            self.lines += [(now, line.decode("utf-8", "replace")) for line in complete]

    def mark(self):
        """Forgets the lines so far; texts() and wait_for() then see only later ones."""
        self.poll()
        self.lines = []

    def texts(self):
        self.poll()
        return [text for _seen, text in self.lines]

    def wait_for(self, predicate, seconds):
        """(time seen, text) of the first line since mark() for which predicate holds."""
        deadline = time.monotonic() + seconds
        while True:
            self.poll()
            for seen, text in self.lines:
                if predicate(text):
                    return seen, text
            if time.monotonic() >= deadline:
                raise TimeoutError("no such line in velquin's log within %d s" % seconds)
            time.sleep(POLL_SECONDS)
