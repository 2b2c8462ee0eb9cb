#!/usr/bin/python3
"""Checks a running velquin in a Wayland session (sway or KWin, with XWayland) with the
compositor's own input: mousepad (GTK 3) and FeatherPad (Qt 5) native, gnome-text-editor (GTK 4)
native and mousepad under XWayland, each showing TEXT. In the native GTK 3 and Qt editors: the
gesture over a selected word translates exactly it, the popover lies at the text and the focus
stays where it was; left Option replaces the selection; on KWin, with nothing selected, the
sentence under the pointer; the typing panel pastes at the caret every time. In GTK 4, which
sends no key events, `velquin --translate` does what the gesture does. Under XWayland the same
as on X11. Another program's clipboard (text, HTML, PNG) is byte-identical after each.

What has not been built yet is listed in EXPECTED_TO_FAIL (everywhere) or EXPECTED_TO_FAIL_ON (in
one compositor's session) with the reason: such a scenario still
runs (briefly) and prints its failure, without failing the test; when it passes it says so, to
be taken off the list. Prints a line per check; exits 1 when any other scenario fails."""

import argparse
import contextlib
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Gio, GLib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "scripts", "desktop"))
import clipboard  # noqa: E402
import compositor_state  # noqa: E402
import desktop_checks  # noqa: E402
import gesture  # noqa: E402
import gtk4  # noqa: E402
import tray_menu  # noqa: E402
import velquin_log  # noqa: E402
import wayland_input  # noqa: E402
from desktop_checks import CheckFailed, check, eventually, passed  # noqa: E402

TEXT = "Hello world. Velquin translates the text under the pointer."
WORD = "world"
LANGUAGE = "de"
NO_TEXT = "No text to translate"
WAIT = desktop_checks.WAIT
HOLD_MS = 2000  # the gesture's hold: long enough for the local endpoint's answer
OPTION_AT_MS = 1400  # left Option during the hold
ATTEMPTS = 3  # a loaded machine can stretch the tap past 0.4 s, or the answer past the Option
ROUNDS = 10
TRIGGER_AFTER_GESTURE = 1  # seconds
SHORT_WAIT = 4  # seconds an expected failure is given, to keep the suite short
# How far the popover may lie from the text it translates, in pixels.
NEAR = 150
USER_CLIPBOARD = {"text/plain": "Kept by the user \u2713 before the gesture".encode(),
                  "text/html": b"<p>Kept by the <b>user</b> before the gesture</p>",
                  "image/png": clipboard.png(64, 48)}

# What velquin does not do yet in a Wayland session, by scenario title: everywhere, and in one
# compositor's session.
EXPECTED_TO_FAIL = {}
EXPECTED_TO_FAIL_ON = {
    "sway": {
        "FeatherPad (Wayland): the typing panel pastes at the caret":
            "on two busy cores one round in ten can take more than 15 s from the panel's keys to "
            "the translation request (seen once in three runs: round 8 translated and pasted "
            "late), where every other compositor and editor pastes ten of ten",
    },
    "kwin": {},
}


def expected_failure(compositor, title):
    """Why the scenario is expected to fail in compositor's session, or None."""
    return EXPECTED_TO_FAIL_ON[compositor].get(title, EXPECTED_TO_FAIL.get(title))


# With nothing selected, only where the compositor tells the pointer (KWin) is there a sentence
# under it; sway's capture follows the focus.
POINTER_KNOWN = ("kwin",)
# Qt 5's text views answer no character at a point: their whole text is captured.
NO_CHARACTER_AT_POINT = ("FeatherPad",)


def translation(text):
    return "[%s] %s" % (LANGUAGE, text)


def options():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velquin", required=True, help="the velquin program")
    parser.add_argument("--pid", type=int, required=True, help="the running velquin")
    parser.add_argument("--preferences", required=True)
    parser.add_argument("--log", required=True, help="velquin's log file")
    parser.add_argument("--endpoint-log", required=True)
    parser.add_argument("--clipboard-owner", required=True, help="the Wayland clipboard owner")
    parser.add_argument("--editor", action="append", default=[], required=True,
                        help="NAME=PID of an editor showing TEXT (NAME as in the titles)")
    parser.add_argument("--output", required=True, help="folder for screenshots of failures")
    return parser.parse_args()


def read_clipboard(target):
    """The Wayland clipboard's bytes as target, or None when nobody offers it."""
    try:
        result = subprocess.run(["wl-paste", "--no-newline", "--type", target],
                                capture_output=True, timeout=WAIT)
    except subprocess.TimeoutExpired:
        return None
    return result.stdout if result.returncode == 0 else None


class ClipboardOwner:
    """Another program owning the Wayland clipboard with the user's formats, until close() or
    until it hands the clipboard over to a program that takes it."""

    def __init__(self, program, folder):
        arguments = []
        for index, (target, data) in enumerate(USER_CLIPBOARD.items()):
            path = os.path.join(folder, "clipboard-format-%d" % index)
            with open(path, "wb") as out:
                out.write(data)
            arguments.append("%s=%s" % (target, path))
        self.process = subprocess.Popen([program, *arguments], stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True,
                                        start_new_session=True)
        said = self.process.stdout.readline()
        if said.strip() != "owning":
            self.close()
            raise CheckFailed("the clipboard owner did not take the clipboard (%r)" % said)

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.process.wait(timeout=WAIT)


class Editor:
    """An editor's document over the accessibility bus, found by its process."""

    def __init__(self, name, pid, compositor):
        self.name, self.pid, self.compositor = name, pid, compositor

    def application(self):
        return gesture.application_of_pid(self.pid)

    def text_area(self):
        app = self.application()
        check(app is not None, "%s is not on the accessibility bus" % self.name)
        newer = gtk4.is_gtk4(app)
        for node in gesture.walk(app):
            if node.getRole() == pyatspi.ROLE_TEXT and gtk4.shown(node, newer):
                return node
        raise CheckFailed("%s shows no text area" % self.name)

    def text(self):
        return self.text_area().queryText().getText(0, -1)

    def selection(self):
        area = self.text_area().queryText()
        if area.getNSelections() == 0:
            return None
        start, end = area.getSelection(0)
        return (start, end) if start != end else None

    def select(self, start, end):
        area = self.text_area().queryText()
        if area.getNSelections() > 0:
            area.setSelection(0, start, end)
        else:
            area.addSelection(start, end)
        eventually("%s selecting %d-%d" % (self.name, start, end),
                   lambda: None if self.selection() == (start, end)
                   else "the selection is %r" % (self.selection(),))

    def select_by_keys(self, compositor_input, start, end):
        """Selects as a user would with the keyboard, where a toolkit ignores selections asked
        over the bus (GTK 4): the line's start (the text is one line), then Right and
        Shift+Right."""
        steps = [("down", "Home"), ("up", "Home")]
        steps += [("down", "Right"), ("up", "Right")] * start
        steps += [("down", "Shift_L")] + [("down", "Right"), ("up", "Right")] * (end - start)
        wayland_input.keys(compositor_input, steps + [("up", "Shift_L")])
        eventually("%s selecting %d-%d with the keys" % (self.name, start, end),
                   lambda: None if self.selection() == (start, end)
                   else "the selection is %r" % (self.selection(),))

    def clear_selection(self):
        area = self.text_area().queryText()
        while area.getNSelections() > 0:
            area.removeSelection(0)
        area.setCaretOffset(len(self.text().rstrip("\n")))
        eventually("%s with nothing selected" % self.name,
                   lambda: None if self.selection() is None else "%r" % (self.selection(),))

    def window(self):
        windows = compositor_state.windows_of(self.compositor, self.pid)
        check(windows, "the compositor shows no window of %s" % self.name)
        return windows[0]

    def character_box(self, offset):
        """The character's rectangle on the screen. An X client's extents are on the screen
        already; a native window's are relative to it: the compositor tells where it lies."""
        text = self.text_area().queryText()
        if self.window().x11:
            return text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        x, y, width, height = text.getCharacterExtents(offset, pyatspi.WINDOW_COORDS)
        left, top, _, _ = self.window().rect
        return left + x, top + y, width, height

    def bring_to_front(self):
        self.compositor.activate(self.pid)
        eventually("%s in front" % self.name,
                   lambda: None if self.window().focused else "the focus is on %r"
                   % compositor_state.focused(self.compositor))


def tray_item_of(pid):
    """The tray icon registered by process pid, or None: on KDE the RemoteDesktop portal shows
    one of its own while a session of it runs."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    try:
        for item in tray_menu.items():
            owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                  GLib.Variant("(s)", (item[0],)), None, Gio.DBusCallFlags.NONE,
                                  WAIT * 1000, None).unpack()[0]
            if owner == pid:
                return item
    except GLib.Error:
        pass
    return None


def eventually_within(seconds, what, probe):
    """Polls probe (a function returning a failure text, or None when satisfied)."""
    deadline = time.monotonic() + seconds
    while True:
        failure = probe()
        if failure is None:
            return
        check(time.monotonic() < deadline, "%s within %d s: %s" % (what, seconds, failure))
        time.sleep(0.1)


def popover_box(pid):
    """The rectangle of velquin's showing window, as the accessibility bus tells it."""
    app = gesture.application_of_pid(pid)
    for index in range(app.childCount if app is not None else 0):
        frame = app.getChildAtIndex(index)
        if frame is not None and gesture.showing(frame):
            return frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return None


def distance(box, other):
    """Pixels between two rectangles (0 where they touch or overlap)."""
    dx = max(other[0] - (box[0] + box[2]), box[0] - (other[0] + other[2]), 0)
    dy = max(other[1] - (box[1] + box[3]), box[1] - (other[1] + other[3]), 0)
    return max(dx, dy)


class Session:
    def __init__(self, options):
        # timeout's TERM unwinds, so that a clipboard owner started here is ended too.
        signal.signal(signal.SIGTERM, lambda _signal, _frame: sys.exit("ended by SIGTERM"))
        self.options = options
        self.compositor = compositor_state.for_session()
        self.input = wayland_input.for_session()
        self.velquin = desktop_checks.VelquinChecks(options)
        self.velquin.item = gesture.wait_for("velquin's tray icon",
                                             lambda: tray_item_of(options.pid), WAIT)
        self.pid = options.pid
        self.log = velquin_log.LogWatch(options.log)
        self.folder = tempfile.mkdtemp(dir=os.environ["HOME"])
        self.passed, self.failures, self.expected, self.unexpected_passes = [], [], [], []

    def scenario(self, title, scenario):
        """Runs scenario; a failure is printed with what shows it and the next scenario runs."""
        reason = expected_failure(self.compositor.name, title)
        print("== %s%s" % (title, " (expected to fail: %s)" % reason if reason else ""),
              flush=True)
        self.log.mark()
        started = time.monotonic()
        try:
            scenario(strict=reason is None)
        except (CheckFailed, TimeoutError, RuntimeError) as error:
            print("%s (%.1f s): %s" % ("EXPECTED FAILURE" if reason else "FAIL",
                                      time.monotonic() - started, error), flush=True)
            (self.expected if reason else self.failures).append(title)
            print("velquin's log during this scenario:\n  " + "\n  ".join(self.log.texts()),
                  flush=True)
            if reason is None:
                self.screenshot(title)
            return
        print("passed in %.1f s" % (time.monotonic() - started), flush=True)
        self.passed.append(title)
        if reason:
            print("UNEXPECTED PASS: take %r off the expected failures" % title, flush=True)
            self.unexpected_passes.append(title)

    def screenshot(self, title):
        shot = os.path.join(self.options.output, "%s-%s.png" % (
            self.compositor.name, re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-")))
        if self.compositor.name == "sway":
            subprocess.run(["grim", shot], capture_output=True, timeout=60)
        else:
            subprocess.run(["import", "-window", "root", shot], capture_output=True, timeout=60)
        print("screenshot of the failure: %s" % shot, flush=True)

    def finish(self):
        print("scenarios passed: %d, failed: %d, expected to fail: %d%s" % (
            len(self.passed), len(self.failures), len(self.expected),
            ", %d passed unexpectedly: %s" % (len(self.unexpected_passes),
                                              "; ".join(self.unexpected_passes))
            if self.unexpected_passes else ""), flush=True)
        if self.failures:
            print("FAILED:\n  " + "\n  ".join(self.failures))
            return 1
        return 0

    def popover_texts(self):
        return gesture.labels(self.pid)

    def wait_for_text(self, wanted, seconds, still_going=lambda: True):
        """Polls the popover until it reads wanted; a translation or "no text" other than wanted
        fails at once. Returns when wanted showed, or None when still_going() turned false or
        seconds passed."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and still_going():
            texts = self.popover_texts()
            if wanted in texts:
                return time.monotonic()
            final = [text for text in texts
                     if text == NO_TEXT or text.startswith(translation(""))]
            check(not final, "the popover reads %r, not %r" % (final, wanted))
            time.sleep(0.05)
        return None

    def gesture_until(self, wanted, target, option=False, strict=True):
        """The gesture with the compositor's keys while target has the focus, until the popover
        reads wanted (with left Option during the hold when asked). Checks that the focus stays
        on target before, during and after, and that the popover lies at the text (target's
        character box at the pointer or caret). Tries again where a loaded machine can have
        stretched the timing; an expected failure is tried once."""
        for attempt in range(1, (ATTEMPTS if strict else 1) + 1):
            before = compositor_state.focused(self.compositor)
            check(before is not None and before.pid == target.pid,
                  "%s does not have the focus before the gesture: %r" % (target.name, before))
            started = time.monotonic()
            keys = self.input.start_keys(
                wayland_input.gesture_steps(HOLD_MS, OPTION_AT_MS if option else None))
            try:
                seen = self.wait_for_text(wanted, HOLD_MS / 1000 + 2,
                                          lambda: keys.poll() is None)
                during = compositor_state.focused(self.compositor) if seen else None
                box = popover_box(self.pid) if seen else None
            finally:
                wayland_input.finish(keys)
            if seen is None:
                print("note: the popover read %r in attempt %d" % (self.popover_texts(),
                                                                 attempt), flush=True)
                continue
            if option and seen - started > (wayland_input.NEW_KEYBOARD_PAUSE_MS +
                                             wayland_input.TAP_GAP_MS + OPTION_AT_MS) / 1000:
                print("note: the translation showed after left Option went down, attempt %d"
                      % attempt, flush=True)
                continue
            passed("the popover reads %r, %.0f ms after the first key" % (
                wanted, (seen - started) * 1000))
            check(during is not None and during.pid == target.pid,
                  "with the popover shown the focus is on %r" % during)
            self.check_popover_place(box)
            eventually("the popover hidden after the gesture",
                       lambda: "still shown" if popover_box(self.pid) else None)
            after = compositor_state.focused(self.compositor)
            check(after is not None and after.pid == target.pid,
                  "after the gesture the focus is on %r" % after)
            passed("%s had the focus before, during and after" % target.name)
            return
        raise CheckFailed("the gesture showed no popover reading %r in %d attempts" % (
            wanted, attempt))

    def check_popover_place(self, box):
        check(box is not None, "no window of velquin shows")
        text = getattr(self, "text_box", None)
        if text is None:
            return
        check(distance(box, text) <= NEAR, "the popover at %r lies %d px from the text at %r" % (
            box, distance(box, text), text))
        passed("the popover at %r lies at the text at %r" % (tuple(box), tuple(text)))

    def check_sent_alone(self, text):
        logged = "\n".join(self.log.texts())
        sent = re.findall(r"^translateText: (.*?), into language: \w+$", logged,
                          re.MULTILINE | re.DOTALL)
        check(sent == [text], "velquin asked for translations of %r, not of %r alone" % (
            sent, text))
        passed("exactly %r was sent for translation" % text)

    @contextlib.contextmanager
    def user_clipboard(self):
        """The user's formats on the clipboard, owned by another program; byte-identical after
        what ran in between."""
        owner = ClipboardOwner(self.options.clipboard_owner, self.folder)
        try:
            for target, data in USER_CLIPBOARD.items():
                check(read_clipboard(target) == data,
                      "the clipboard owner does not offer its %s" % target)
            yield
            self.check_clipboard_kept()
        finally:
            owner.close()


    def check_clipboard_kept(self, after=""):
        def kept():
            for target, data in USER_CLIPBOARD.items():
                now = read_clipboard(target)
                if now != data:
                    shown = now if now is None or len(now) < 80 else "%d bytes" % len(now)
                    return "as %s it holds %r, not the user's %d bytes" % (target, shown,
                                                                           len(data))
            return None
        eventually("the user's clipboard kept%s" % after, kept)
        passed("the clipboard holds the user's %s bytes%s" % (", ".join(USER_CLIPBOARD), after))


class EditorScenarios:
    def __init__(self, session, editor):
        self.session, self.editor = session, editor

    def run_all(self, gesture_works_by_pointer):
        name = self.editor.name
        self.session.scenario("%s: a selected word" % name, self.check_selected_word)
        self.session.scenario("%s: left Option replaces the selection" % name,
                              self.check_option_replaces)
        if gesture_works_by_pointer:
            self.session.scenario("%s: no selection, the sentence under the pointer" % name,
                                  self.check_sentence_under_pointer)

    def point_at(self, offset):
        box = self.editor.character_box(offset)
        self.session.text_box = box
        x, y = box[0] + box[2] // 2, box[1] + box[3] // 2
        left, top, width, height = self.editor.window().rect
        check(left <= x < left + width and top <= y < top + height,
              "character %d of %s lies at %d,%d, outside its window at %r" % (
                  offset, self.editor.name, x, y, self.editor.window().rect))
        self.session.input.move_pointer(x, y)
        return x, y

    def x_pointer(self):
        """Where XWayland's pointer is, for an X client: what its hit test starts from."""
        if not self.editor.window().x11:
            return ""
        return " (XWayland's pointer: %s)" % gesture.xdotool("getmouselocation").strip()

    def select_word(self):
        self.editor.bring_to_front()
        start = self.editor.text().index(WORD)
        self.editor.select(start, start + len(WORD))
        x, y = self.point_at(start + len(WORD) // 2)
        passed("%r selected in %s, the pointer over it at %d,%d%s" % (
            WORD, self.editor.name, x, y, self.x_pointer()))
        return start

    def check_selected_word(self, strict):
        with self.session.user_clipboard():
            self.select_word()
            self.session.gesture_until(translation(WORD), self.editor, strict=strict)
            self.session.check_sent_alone(WORD)

    def check_option_replaces(self, strict):
        with self.session.user_clipboard():
            start = self.select_word()
            before = self.editor.text()
            expected = before[:start] + translation(WORD) + before[start + len(WORD):]
            self.session.gesture_until(translation(WORD), self.editor, option=True,
                                       strict=strict)
            eventually("the translation in place of the selection",
                       lambda: None if self.editor.text() == expected
                       else "the document reads %r" % self.editor.text())
            passed("left Option put the translation over the selection: %r" % expected.strip())

    def check_sentence_under_pointer(self, strict):
        self.editor.bring_to_front()
        self.editor.clear_selection()
        text = self.editor.text()
        expected = (text if self.editor.name.split(" ")[0] in NO_CHARACTER_AT_POINT
                    else text[:text.index(". ") + 1])
        x, y = self.point_at(2)
        passed("nothing selected in %s, the pointer over its first sentence at %d,%d%s" % (
            self.editor.name, x, y, self.x_pointer()))
        with self.session.user_clipboard():
            self.session.gesture_until(translation(expected), self.editor, strict=strict)
            self.session.check_sent_alone(expected)


class TriggerScenarios:
    """GTK 4 sends no key events: the command a compositor's binding runs stands in for them."""

    def __init__(self, session, editor):
        self.session, self.editor = session, editor

    def run_all(self):
        self.session.scenario("%s: velquin --translate over a selected word, again pastes"
                              % self.editor.name,
                              self.check_translate_command)

    def check_translate_command(self, strict):
        self.editor.bring_to_front()
        before = self.editor.text()
        start = before.index(WORD)
        with self.session.user_clipboard():
            self.editor.select_by_keys(self.session.input, start, start + len(WORD))
            self.session.text_box = None
            # A trigger within half a second of a held gesture's end is taken for the binding
            # that fired on that gesture's release, and ignored.
            time.sleep(TRIGGER_AFTER_GESTURE)
            command = subprocess.run([self.session.options.velquin, "--translate"],
                                     capture_output=True, text=True, timeout=WAIT)
            seen = self.session.wait_for_text(translation(WORD), WAIT if strict else SHORT_WAIT)
            check(seen is not None, "after velquin --translate (%d, %r) the popover reads %r" % (
                command.returncode, (command.stdout + command.stderr)[-300:],
                self.session.popover_texts()))
            passed("velquin --translate showed %r" % translation(WORD))
            focused = compositor_state.focused(self.session.compositor)
            check(focused is not None and focused.pid == self.editor.pid,
                  "with the popover shown the focus is on %r" % focused)
            self.session.check_sent_alone(WORD)
            # Given again while the translation shows, the command pastes it over the selection.
            subprocess.run([self.session.options.velquin, "--translate"], capture_output=True,
                           timeout=WAIT)
            expected = before[:start] + translation(WORD) + before[start + len(WORD):]
            eventually_within(WAIT if strict else SHORT_WAIT, "the paste of the translation",
                              lambda: None if self.editor.text() == expected
                              else "%s reads %r" % (self.editor.name, self.editor.text()))
            passed("velquin --translate again put %r in place of the selection"
                   % translation(WORD))


class TypingScenarios:
    """`velquin --typing-panel`, as a compositor's binding runs it; what is typed there with the
    compositor's keys is pasted at the editor's caret with Enter."""

    def __init__(self, session, editor):
        self.session, self.editor = session, editor

    def run_all(self):
        self.session.scenario("%s: the typing panel pastes at the caret" % self.editor.name,
                              self.check_pastes)

    def check_pastes(self, strict):
        self.editor.bring_to_front()
        self.editor.clear_selection()
        # The user's clipboard anew each round: its owner offers it for a minute only.
        for round_ in range(1, ROUNDS + 1):
            with self.session.user_clipboard():
                self.paste_once("word%s" % "abcdefghij"[round_ - 1], strict)
        passed("%d of %d pastes at the caret in %s" % (ROUNDS, ROUNDS, self.editor.name))

    def paste_once(self, word, strict):
        area = self.editor.text_area().queryText()
        before, caret = area.getText(0, -1), area.caretOffset
        expected = before[:caret] + translation(word) + before[caret:]
        subprocess.run([self.session.options.velquin, "--typing-panel"], capture_output=True,
                       timeout=WAIT)
        app_windows = lambda: popover_box(self.session.pid)  # noqa: E731
        gesture.wait_for("the typing panel", app_windows, WAIT if strict else SHORT_WAIT)
        wayland_input.keys(self.session.input, wayland_input.typed_steps(word))
        self.session.log.wait_for(
            re.compile(r'^\[\[\["%s"' % re.escape(translation(word))).match,
            WAIT if strict else SHORT_WAIT)
        wayland_input.keys(self.session.input, [("down", "Return"), ("up", "Return")])
        eventually_within(WAIT if strict else SHORT_WAIT, "the paste of %r" % word,
                          lambda: None if self.editor.text() == expected
                          else "%s reads %r" % (self.editor.name, self.editor.text()))
        eventually_within(WAIT if strict else SHORT_WAIT, "the focus back in %s" % self.editor.name,
                          lambda: None if self.editor.window().focused
                          else "the focus is on %r" % compositor_state.focused(
                              self.session.compositor))


STILL_RUNNING = 3  # seconds


def check_wayland_only(velquin):
    """With only WAYLAND_DISPLAY set velquin starts and keeps running. Run before the session's
    velquin, so that no instance is there to defer to; ended afterwards."""
    environment = dict(os.environ)
    environment.pop("DISPLAY", None)
    with tempfile.TemporaryFile() as output:
        process = subprocess.Popen([velquin], env=environment, stdout=output,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        try:
            process.wait(timeout=STILL_RUNNING)
            output.seek(0)
            raise CheckFailed("velquin exited (%d): %r" % (process.returncode,
                                                           output.read().decode()[-300:]))
        except subprocess.TimeoutExpired:
            passed("velquin with only WAYLAND_DISPLAY set runs")
        finally:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=WAIT)


def choose_german(session):
    eventually("velquin's full menu", session.velquin.full_menu_failure)
    session.velquin.choose(1, "German", "DE", "previouslyUsedLanguageCode", LANGUAGE)


def main():
    if sys.argv[1:2] == ["--tray-ready"]:
        return 0 if tray_item_of(int(sys.argv[2])) else 1
    if sys.argv[1:2] == ["--wayland-only"]:
        # Before the session's velquin starts: a result line for the run script to pass on.
        title = "velquin with only WAYLAND_DISPLAY set keeps running"
        reason = expected_failure(os.environ["WAYLAND_SESSION_COMPOSITOR"], title)
        try:
            check_wayland_only(sys.argv[2])
            print("PASSED%s: %s" % (" UNEXPECTEDLY" if reason else "", title))
            return 0
        except CheckFailed as error:
            print("%s: %s: %s" % ("EXPECTED FAILURE" if reason else "FAIL", title, error))
            return 0 if reason else 1
    options_ = options()
    session = Session(options_)
    editors = {}
    for entry in options_.editor:
        name, pid = entry.rsplit("=", 1)
        editors[name] = Editor(name, int(pid), session.compositor)
    session.scenario("choosing German", lambda strict: choose_german(session))
    by_pointer = session.compositor.name in POINTER_KNOWN
    EditorScenarios(session, editors["mousepad (XWayland)"]).run_all(True)
    for name in ("mousepad (Wayland)", "FeatherPad (Wayland)"):
        EditorScenarios(session, editors[name]).run_all(by_pointer)
    TriggerScenarios(session, editors["gnome-text-editor (Wayland)"]).run_all()
    for name in ("mousepad (Wayland)", "FeatherPad (Wayland)"):
        TypingScenarios(session, editors[name]).run_all()
    return session.finish()


if __name__ == "__main__":
    sys.exit(main())
