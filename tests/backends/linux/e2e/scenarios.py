#!/usr/bin/python3
"""What the checks of velquin in the applications on the test desktop share: running a scenario
(a line per check; on failure velquin's log lines of that scenario and a screenshot, then the next
scenario), holding the gesture until the popover reads a text, the user's clipboard offered by
another process in several formats, and quitting velquin from its tray menu."""

import argparse
import contextlib
import os
import re
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import clipboard  # noqa: E402
import desktop_checks  # noqa: E402
import gesture  # noqa: E402
import velquin_log  # noqa: E402
from desktop_checks import CheckFailed, check, eventually, passed  # noqa: E402

LANGUAGE = "de"
NO_TEXT = "No text to translate"
# Bytes a user might hold: three formats at once, not only ASCII, and an image.
USER_CLIPBOARD = {"text/plain": "Kept by the user \u2713 before the gesture".encode(),
                  "text/html": b"<p>Kept by the <b>user</b> before the gesture</p>",
                  "image/png": clipboard.png(64, 48)}


def translation(text):
    return "[%s] %s" % (LANGUAGE, text)


def options():
    parser = argparse.ArgumentParser(description="velquin in the applications people use")
    parser.add_argument("--suite", choices=("capture", "typing"), required=True)
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--preferences", required=True)
    parser.add_argument("--log", required=True, help="velquin's log file")
    parser.add_argument("--endpoint-log", required=True)
    parser.add_argument("--clipboard-owner", required=True, help="the clipboard owner program")
    parser.add_argument("--terminal-pid", type=int, required=True)
    parser.add_argument("--terminal-recording", required=True,
                        help="the file in which the terminal's program records what it reads")
    parser.add_argument("--output", required=True, help="folder for screenshots of failures")
    return parser.parse_args()


class Session:
    def __init__(self, options):
        # timeout's TERM unwinds, so that a clipboard owner started here is ended too.
        signal.signal(signal.SIGTERM, lambda _signal, _frame: sys.exit("ended by SIGTERM"))
        self.options = options
        self.velquin = desktop_checks.VelquinChecks(options)
        self.pid = options.pid
        self.log = velquin_log.LogWatch(options.log)
        self.folder = tempfile.mkdtemp(dir=os.environ["HOME"])
        self.failures = []

    def run(self, title, scenario):
        """Runs scenario; a failure is printed with what shows it and the next scenario runs."""
        print("== %s" % title, flush=True)
        self.log.mark()
        try:
            scenario()
        except (CheckFailed, TimeoutError) as error:
            self.failures.append(title)
            print("FAIL: %s" % error, flush=True)
            print("velquin's log during this scenario:\n  " + "\n  ".join(self.log.texts()),
                  flush=True)
            shot = os.path.join(self.options.output,
                                re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-") + ".png")
            gesture.screenshot(shot)
            print("screenshot of the failure: %s" % shot, flush=True)

    def finish(self):
        if self.failures:
            print("FAILED %d scenarios:\n  %s" % (len(self.failures), "\n  ".join(self.failures)))
            return 1
        print("all scenarios passed")
        return 0

    def gesture_until(self, wanted, then=None):
        """Holds the gesture at the pointer until the popover reads wanted, runs then (if any)
        while Control is still held, and releases. A translation or "no text" other than wanted
        fails at once."""
        self.velquin.hold_gesture()
        try:
            deadline = time.monotonic() + desktop_checks.WAIT
            while True:
                texts = gesture.labels(self.pid)
                if wanted in texts:
                    break
                final = [text for text in texts
                         if text == NO_TEXT or text.startswith(translation(""))]
                check(not final, "the popover reads %r, not %r" % (final, wanted))
                check(time.monotonic() < deadline, "the popover reads %r after %d s, not %r"
                      % (texts, desktop_checks.WAIT, wanted))
                time.sleep(0.1)
            passed("the popover reads %r" % wanted)
            if then is not None:
                then()
        finally:
            gesture.release()
        eventually("hiding the popover on release",
                   lambda: "still shown" if gesture.visible_windows(self.pid) else None)

    def check_sent_alone(self, text):
        """The log shows that text, and nothing else, sent for translation."""
        logged = "\n".join(self.log.texts())
        sent = re.findall(r"^translateText: (.*?), into language: \w+$", logged,
                          re.MULTILINE | re.DOTALL)
        check(sent == [text],
              "velquin asked for translations of %r, not of %r alone" % (sent, text))
        passed("exactly %r was sent for translation" % text)

    @contextlib.contextmanager
    def user_clipboard(self):
        """The user's formats on the CLIPBOARD, owned by another process for the duration."""
        owner = clipboard.Owner(self.options.clipboard_owner, USER_CLIPBOARD, self.folder)
        try:
            for target, data in USER_CLIPBOARD.items():
                check(clipboard.read(target) == data,
                      "the clipboard owner does not offer its %s" % target)
            yield
        finally:
            owner.close()

    def check_clipboard_kept(self, after):
        def kept():
            for target, data in USER_CLIPBOARD.items():
                now = clipboard.read(target)
                if now != data:
                    shown = now if now is None or len(now) < 80 else "%d bytes" % len(now)
                    return "as %s it holds %r, not the user's %d bytes" % (target, shown,
                                                                           len(data))
            return None
        eventually("the user's clipboard back after %s" % after, kept)
        passed("after %s the clipboard holds the user's %s bytes" % (
            after, ", ".join(USER_CLIPBOARD)))

    def check_quit_keeps_clipboard(self, last_capture):
        """After last_capture (a scenario that may have gone through the clipboard), "Quit
        Velquin" ends it and the user's clipboard is still offered, every format intact."""
        with self.user_clipboard():
            last_capture()
            self.check_clipboard_kept("the last capture")
            self.velquin.check_quit()
            self.check_clipboard_kept("velquin quit")
        # Only a velquin that owned the CLIPBOARD at exit hands it over; otherwise the user's own
        # program kept offering it, and the check above says nothing about the hand-over.
        at_exit = [line for line in self.log.texts() if line.startswith("The clipboard ")]
        print("note: %s" % (at_exit[-1] if at_exit else
                            "velquin did not own the CLIPBOARD at exit"), flush=True)
