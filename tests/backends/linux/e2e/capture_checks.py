#!/usr/bin/python3
"""Checks what a running velquin reads from mousepad on the test desktop: a selected word is
translated and the clipboard survives it, left Option pastes the translation over the selection,
a menu bar item's own title is translated, and an empty spot of the screen has no text. Prints a
line per check; on the first failure exits 1 with the reason and velquin's log lines of that
scenario."""

import argparse
import os
import signal
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import clipboard  # noqa: E402
import desktop_checks  # noqa: E402
import editor  # noqa: E402
import gesture  # noqa: E402
import velquin_log  # noqa: E402
from desktop_checks import WAIT, CheckFailed, check, eventually, passed  # noqa: E402

WORD = "world"
MENU = "File"
# Bytes a user might hold: two formats at once, and not only ASCII.
USER_CLIPBOARD = {"text/plain": "Kept by the user \u2713 before the gesture".encode(),
                  "text/html": b"<p>Kept by the <b>user</b> before the gesture</p>"}


class CaptureChecks:
    def __init__(self, options):
        self.velquin = desktop_checks.VelquinChecks(options)
        self.pid = options.pid
        self.owner_binary = options.clipboard_owner
        self.log = velquin_log.LogWatch(options.log)
        self.output = options.output
        self.folder = tempfile.mkdtemp(dir=os.environ["HOME"])

    def run(self, title, scenario):
        print("== %s" % title, flush=True)
        self.log.mark()
        try:
            scenario()
        except (CheckFailed, TimeoutError):
            print("velquin's log during this scenario:\n  " + "\n  ".join(self.log.texts()),
                  flush=True)
            shot = os.path.join(self.output, "capture-failure.png")
            gesture.screenshot(shot)
            print("screenshot of the failure: %s" % shot, flush=True)
            raise

    def gesture_until(self, wanted, then=None):
        """Holds the gesture at the pointer until the popover reads wanted, runs then (if any)
        while Control is still held, and releases."""
        self.velquin.hold_gesture()
        try:
            def reads():
                texts = gesture.labels(self.pid)
                return None if wanted in texts else "the popover reads %r" % texts
            eventually("the popover reading %r" % wanted, reads)
            passed("the popover reads %r" % wanted)
            if then is not None:
                then()
        finally:
            gesture.release()
        eventually("hiding the popover on release",
                   lambda: "still shown" if gesture.visible_windows(self.pid) else None)

    def user_clipboard(self):
        owner = clipboard.Owner(self.owner_binary, USER_CLIPBOARD, self.folder)
        for target, data in USER_CLIPBOARD.items():
            check(clipboard.read(target) == data,
                  "the clipboard owner offers %r as %s" % (clipboard.read(target), target))
        return owner

    def check_clipboard_kept(self):
        def kept():
            for target, data in USER_CLIPBOARD.items():
                now = clipboard.read(target)
                if now != data:
                    return "as %s it holds %r, not %r" % (target, now, data)
            return None
        eventually("the user's clipboard back", kept)
        passed("the clipboard holds the same text/plain and text/html bytes as before")

    def point_at_word(self):
        start = editor.text().index(WORD)
        check(editor.select_word(start, start + len(WORD)),
              "double-clicking %r selected %r" % (WORD, editor.selection()))
        x, y = editor.character_point(start + len(WORD) // 2)
        gesture.move_pointer(x, y)
        passed("%r selected in mousepad, pointer over it at %d,%d" % (WORD, x, y))

    def check_selected_word(self):
        self.point_at_word()
        owner = self.user_clipboard()
        try:
            self.gesture_until("[de] " + WORD)
            sent = [line for line in self.log.texts() if line.startswith("translateText: ")]
            check(sent == ["translateText: %s, into language: de" % WORD],
                  "velquin asked for translations: %r" % sent)
            passed("exactly the selection was sent for translation")
            self.check_clipboard_kept()
        finally:
            owner.close()

    def check_paste_over_selection(self):
        before = editor.text()
        start = before.index(WORD)
        expected = before[:start] + "[de] " + WORD + before[start + len(WORD):]
        self.point_at_word()
        owner = self.user_clipboard()
        try:
            self.gesture_until("[de] " + WORD,
                               then=lambda: gesture.xdotool("keydown", "Alt_L", "keyup", "Alt_L"))

            def pasted():
                now = editor.text()
                return None if now == expected else "the document reads %r" % now
            eventually("the translation in place of the selection", pasted)
            passed("left Option put the translation over the selection: %r" % expected.strip())
            self.check_clipboard_kept()
        finally:
            owner.close()

    def check_menu_title(self):
        check(editor.selection() is None, "mousepad still has a selection %r" % editor.selection())
        item = gesture.wait_for("mousepad's %s menu" % MENU, lambda: editor.menu_bar_item(MENU),
                                WAIT)
        # Of the element's own texts the longest is the one to translate; the title on a tie.
        own = max([item.name, item.description], key=len)
        x, y = editor.centre(item)
        gesture.move_pointer(x, y)
        passed("pointer over mousepad's %r menu at %d,%d, no selection; its name %r, its "
               "description %r" % (MENU, x, y, item.name, item.description))
        self.gesture_until("[de] " + own)

    def check_empty_spot(self):
        # With an application in front its focused window stands in for an empty spot, so the
        # editor goes out of the way and no window is left in front.
        window = gesture.xdotool("search", "--onlyvisible", "--name", "Mousepad").split()[0]
        gesture.xdotool("windowminimize", "--sync", window)
        root = gesture.xdotool("search", "--maxdepth", "0", "").split()[0]
        gesture.move_pointer(640, 400)

        def bare():
            under = gesture.xdotool("getmouselocation", "--shell")
            if "WINDOW=%d\n" % int(root) not in under:
                return "under the pointer: %r" % under
            active = gesture.xdotool("getactivewindow").strip()
            return None if active in ("", "0") else "window %r is in front" % active
        eventually("the editor out of the way", bare)
        passed("pointer over the bare root window at 640,400, no window in front")
        self.gesture_until("No text to translate")

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--preferences", required=True)
    parser.add_argument("--log", required=True, help="velquin's log file")
    parser.add_argument("--clipboard-owner", required=True, help="the clipboard owner program")
    parser.add_argument("--output", required=True, help="folder for a screenshot of a failure")
    options = parser.parse_args()
    # timeout's TERM unwinds, so that the clipboard owner started here is ended too.
    signal.signal(signal.SIGTERM, lambda _signal, _frame: sys.exit("ended by SIGTERM"))
    try:
        checks = CaptureChecks(options)
        checks.velquin.choose(1, "German", "DE", "previouslyUsedLanguageCode", "de")
        checks.run("a selected word", checks.check_selected_word)
        checks.run("left Option pastes over the selection", checks.check_paste_over_selection)
        checks.run("a menu bar item's title", checks.check_menu_title)
        checks.run("nothing under the pointer", checks.check_empty_spot)
    except (CheckFailed, TimeoutError) as error:
        print("FAILED: %s" % error, flush=True)
        return 1
    print("all capture checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
