#!/usr/bin/python3
"""Checks a running velquin in the GNOME test session (gnome-shell 43 on Wayland, with XWayland)
with mutter's own input: native gedit (GTK 3) and FeatherPad (Qt 5 on Wayland), where the gesture
over a selected word translates exactly the word, with nothing selected the sentence under the
pointer, and left Option replaces the selection; gnome-text-editor (GTK 4), where the trigger
command bound as a GNOME custom keybinding does the same; the typing panel's pastes at the caret
of gedit and FeatherPad; mousepad under XWayland as on X11. After each: the user's clipboard
byte-identical, the popover at the text and the focus where it was. Without Velquin's extension
(--without-extension) the capture is focus-driven: with nothing selected the sentence at the
caret, and a native window's popover only within the screen; the typing panel is left out.

A check known to fail on main (a feature still being built, a fault reported) is listed in
EXPECTED_TO_FAIL (or EXPECTED_TO_FAIL_WITHOUT_EXTENSION) with the reason: its failure is reported
and allowed, its success reported so the entry can go. Prints a line per check; exits 1 when a
check not listed fails."""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import time

import gnome_editors
import gnome_input
import gnome_shell
from gnome_editors import BUFFER, FRAME, QT_DECORATED, SCREEN, focused

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import scenarios  # noqa: E402
from scenarios import CheckFailed, check, eventually, passed, translation  # noqa: E402

gesture = scenarios.gesture
WAIT = scenarios.desktop_checks.WAIT
TEXT = "Hello world. Velquin translates the text under the pointer."
WORD = "world"
SENTENCE = "Hello world."
CARET_SENTENCE = "Velquin translates the text under the pointer."
# name on the accessibility bus, where its window coordinates start
NATIVE_EDITORS = {"gedit": BUFFER, "FeatherPad": QT_DECORATED}
GTK4_EDITOR = ("gnome-text-editor", FRAME)
XWAYLAND_EDITOR = ("mousepad", SCREEN)
# Qt 5's text views answer no character at a point: with nothing selected, the whole text.
NO_CHARACTER_AT_POINT = ("FeatherPad",)
TYPING_WORDS = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
# The keybindings the test binds to the trigger commands, as a user would in GNOME's settings.
TRANSLATE_BINDING, TRANSLATE_KEYS = "<Super>F9", ("Super_L", "F9")
PANEL_BINDING, PANEL_KEYS = "<Super>F11", ("Super_L", "F11")
# (<Super>F10 is not to be had: gsd-media-keys fails to grab it under gnome-shell.)
# The popover lies at the text: its rectangle within this many pixels of the text's.
NEAR = 80
GESTURE_INTERVAL = 0.6  # seconds between two presses of Control that are no gesture
# A check expected to fail waits less for what does not come, to keep the test within two
# minutes; the popover and the panel come within a second when they work.
EXPECTED_FAILURE_WAIT = 5

# {title: reason}, with Velquin's extension and without; empty while every check passes on main.
EXPECTED_TO_FAIL = {}
EXPECTED_TO_FAIL_WITHOUT_EXTENSION = {
    "mousepad: no selection, the sentence under the pointer":
        "without the extension velquin takes the caret's sentence in an XWayland window too, "
        "where X11 tells the pointer",
}


def options():
    parser = argparse.ArgumentParser(description="velquin in the GNOME test session")
    parser.add_argument("--velquin", required=True, help="velquin's program, for the bindings")
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--preferences", required=True)
    parser.add_argument("--log", required=True, help="velquin's log file")
    parser.add_argument("--endpoint-log", required=True)
    parser.add_argument("--clipboard-owner", required=True, help="the clipboard owner program")
    parser.add_argument("--output", required=True, help="folder for what shows a failure")
    parser.add_argument("--only", default="", help="runs only the checks whose title matches")
    parser.add_argument("--without-extension", action="store_true",
                        help="GNOME Shell runs without Velquin's extension: the capture is "
                        "focus-driven and native windows' places are unknown")
    return parser.parse_args()


def labels(pid):
    """Texts of the showing labels of the process: Qt 6 joins the bus twice in this session, as
    two applications with the same pid, and shows the popover in either."""
    found = []
    desktop = gesture.pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is None or app.get_process_id() != pid:
                continue
            found += [node.name for node in gesture.walk(app)
                      if node.getRole() == gesture.pyatspi.ROLE_LABEL and gesture.showing(node)]
        except Exception:  # an application that leaves mid-walk answers with errors
            continue
    return found


def bind(bindings):
    """GNOME custom keybindings {name: (command, binding)}, as the keyboard settings make them:
    each one whole before the list names it, so that gsd-media-keys grabs each key once."""
    base = "org.gnome.settings-daemon.plugins.media-keys"
    paths = []
    for name, (command, binding) in bindings.items():
        path = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/%s/" % name
        for key, value in (("name", name), ("command", command), ("binding", binding)):
            subprocess.run(["gsettings", "set", "%s.custom-keybinding:%s" % (base, path), key,
                            value], check=True)
        paths.append(path)
    subprocess.run(["gsettings", "set", base, "custom-keybindings", repr(paths)], check=True)


class Session(scenarios.Session):
    """The X11 desktop tests' session with mutter's input, gnome-shell's view of the windows and
    the expected failures."""

    def __init__(self, options):
        signal.signal(signal.SIGTERM, lambda _signal, _frame: sys.exit("ended by SIGTERM"))
        super().__init__(options)
        self.sink = gnome_input.Input()
        self.expected_failures = []
        self.unexpected_passes = []

    def run(self, title, scenario):
        if not re.search(self.options.only, title):
            return
        print("== %s" % title, flush=True)
        self.log.mark()
        reason = (EXPECTED_TO_FAIL_WITHOUT_EXTENSION if self.options.without_extension
                  else EXPECTED_TO_FAIL).get(title)
        try:
            scenario(expected_to_fail=reason is not None)
        except (CheckFailed, TimeoutError, gnome_shell.ShellError) as error:
            if reason:
                self.expected_failures.append(title)
                print("expected failure: %s\n  (listed: %s)\n  velquin's log: %s" % (
                    error, reason, " | ".join(self.log.texts())), flush=True)
            else:
                self.failures.append(title)
                print("FAIL: %s" % error, flush=True)
                print("velquin's log during this scenario:\n  " + "\n  ".join(self.log.texts()),
                      flush=True)
                print("windows: %s" % gnome_shell.windows(), flush=True)
            self.release_keys()
            return
        if reason:
            self.unexpected_passes.append(title)
            print("note: passes, though listed as expected to fail (%s): the entry can go"
                  % reason, flush=True)

    def release_keys(self):
        for key in ("Control_L", "Alt_L", "Super_L"):
            self.sink.key(key, False)

    def finish(self):
        if self.expected_failures:
            print("expected to fail, and failed, %d:\n  %s" % (
                len(self.expected_failures), "\n  ".join(self.expected_failures)))
        if self.unexpected_passes:
            print("listed as expected to fail but passed %d:\n  %s" % (
                len(self.unexpected_passes), "\n  ".join(self.unexpected_passes)))
        return super().finish()

    def popover(self):
        """The rectangle of velquin's window gnome-shell shows, or None."""
        windows = [window for window in gnome_shell.windows_of(self.pid)
                   if window["frame"][2] > 1]
        return windows[-1]["frame"] if windows else None

    def hold_gesture(self, attempts, seconds):
        """Taps left Control and presses it again, holding it, until the popover shows. A stall
        of a loaded machine between the presses can stretch them past 0.4 s: tried again."""
        for attempt in range(1, attempts + 1):
            self.sink.tap("Control_L")
            time.sleep(0.1)
            self.sink.key("Control_L", True)
            try:
                return gesture.wait_for("the popover", lambda: labels(self.pid), seconds)
            except TimeoutError:
                self.sink.key("Control_L", False)
                print("note: no popover after attempt %d of the gesture" % attempt, flush=True)
                time.sleep(1)
        raise CheckFailed("the double Control showed no popover in %d attempts" % attempts)

    def wait_for_text(self, wanted):
        deadline = time.monotonic() + WAIT
        while True:
            texts = labels(self.pid)
            if wanted in texts:
                break
            final = [text for text in texts
                     if text == scenarios.NO_TEXT or text.startswith(translation(""))]
            check(not final, "the popover reads %r, not %r" % (final, wanted))
            check(time.monotonic() < deadline, "the popover reads %r after %d s, not %r"
                  % (texts, WAIT, wanted))
            time.sleep(0.1)
        passed("the popover reads %r" % wanted)

    def check_at_text(self, near):
        """The popover lies near the text, or where the text's place is unknown (near None)
        within the screen."""
        popover = self.popover()
        check(popover is not None, "gnome-shell shows no window of velquin's popover")
        if near is None:
            width, height = json.loads(gnome_shell.evaluate(
                "[global.screen_width, global.screen_height]"))
            px, py, pwidth, pheight = popover
            check(px >= 0 and py >= 0 and px + pwidth <= width and py + pheight <= height,
                  "the popover at %r is not within the %dx%d screen" % (popover, width, height))
            passed("the popover at %r, within the screen" % (popover,))
            return
        x, y, width, height = near
        px, py, pwidth, pheight = popover
        apart = max(px - (x + width), x - (px + pwidth), py - (y + height), y - (py + pheight), 0)
        check(apart <= NEAR, "the popover at %r lies %d px from the text at %r" % (
            popover, apart, near))
        passed("the popover at %r, %d px from the text at %r" % (popover, apart, near))

    def gesture_until(self, wanted, near, then=None, expected_to_fail=False):
        """Holds the gesture until the popover reads wanted, lying near the text and leaving the
        focus where it was; runs then while Control is still held, and releases."""
        before = focused()
        if expected_to_fail:
            self.hold_gesture(1, EXPECTED_FAILURE_WAIT)
        else:
            self.hold_gesture(3, WAIT // 2)
        try:
            self.wait_for_text(wanted)
            self.check_at_text(near)
            check(focused() == before, "with the popover shown the focus is on %r, not %r"
                  % (focused(), before))
            if then is not None:
                then()
        finally:
            self.sink.key("Control_L", False)
        eventually("hiding the popover on release",
                   lambda: "still shown" if labels(self.pid) else None)
        check(focused() == before, "after the popover the focus is on %r, not %r"
              % (focused(), before))
        passed("the focus stayed on %r" % (before,))

    def trigger_until(self, keys, wanted, near, expected_to_fail):
        """Presses the keybinding of the trigger command; the popover reads wanted, at the text,
        the focus kept."""
        before = focused()
        self.press_binding(keys)
        gesture.wait_for("the popover", lambda: labels(self.pid),
                         EXPECTED_FAILURE_WAIT if expected_to_fail else WAIT)
        self.wait_for_text(wanted)
        self.check_at_text(near)
        check(focused() == before, "with the popover shown the focus is on %r, not %r"
              % (focused(), before))

    def press_binding(self, keys):
        modifier, key = keys
        self.sink.key(modifier, True)
        self.sink.tap(key)
        self.sink.key(modifier, False)


class EditorScenarios:
    def __init__(self, session, name, origin):
        self.session = session
        self.name = name
        self.editor = gnome_editors.WaylandEditor(name, origin, session.sink)
        # Without the extension only X clients' windows have a known place.
        self.placed = not session.options.without_extension or origin == SCREEN

    def run_all(self):
        self.session.run("%s: a selected word" % self.name, self.check_selected_word)
        self.session.run("%s: left Option replaces the selection" % self.name,
                         self.check_paste_over_selection)
        if self.placed:
            self.session.run("%s: no selection, the sentence under the pointer" % self.name,
                             self.check_sentence_under_pointer)
        else:
            self.session.run("%s: no selection, the sentence at the caret" % self.name,
                             self.check_sentence_at_caret)

    def point_at_word(self):
        self.editor.bring_to_front()
        start = self.editor.text().index(WORD)
        check(self.editor.select_word(start, start + len(WORD)),
              "double-clicking %r selected %r" % (WORD, self.editor.selection()))
        x, y = self.editor.character_point(start + len(WORD) // 2)
        self.session.sink.move(x, y)
        # A Control press within 0.4 s of a key or click before it would not start the gesture.
        time.sleep(GESTURE_INTERVAL)
        passed("%r selected in %s, pointer over it at %d,%d" % (WORD, self.name, x, y))
        return self.editor.text_rect(start, start + len(WORD)) if self.placed else None

    def check_selected_word(self, expected_to_fail):
        with self.session.user_clipboard():
            near = self.point_at_word()
            self.session.gesture_until(translation(WORD), near, expected_to_fail=expected_to_fail)
            self.session.check_sent_alone(WORD)
            self.session.check_clipboard_kept("capturing the selection")

    def check_paste_over_selection(self, expected_to_fail):
        self.editor.bring_to_front()
        before = self.editor.text()
        start = before.index(WORD)
        expected = before[:start] + translation(WORD) + before[start + len(WORD):]
        try:
            with self.session.user_clipboard():
                near = self.point_at_word()
                self.session.gesture_until(translation(WORD), near,
                                           then=lambda: self.session.sink.tap("Alt_L"),
                                           expected_to_fail=expected_to_fail)
                self.check_reads(expected)
                passed("left Option put the translation over the selection: %r"
                       % expected.strip())
                self.session.check_clipboard_kept("pasting")
        finally:
            self.restore(before)

    def check_sentence_under_pointer(self, expected_to_fail):
        self.editor.bring_to_front()
        self.editor.clear_selection()
        text = self.editor.text()
        expected = text if self.name in NO_CHARACTER_AT_POINT else SENTENCE
        x, y = self.editor.character_point(2)
        self.session.sink.move(x, y)
        time.sleep(GESTURE_INTERVAL)
        passed("nothing selected in %s, pointer over its first sentence at %d,%d" %
               (self.name, x, y))
        with self.session.user_clipboard():
            self.session.gesture_until(translation(expected), self.editor.text_rect(0, 5),
                                       expected_to_fail=expected_to_fail)
            self.session.check_sent_alone(expected)
            self.session.check_clipboard_kept("capturing the sentence")

    def check_sentence_at_caret(self, expected_to_fail):
        """Where the pointer is unknown the focused element's caret stands for it: the pointer
        over the first sentence, the caret at the end of the second, the second is taken."""
        self.editor.bring_to_front()
        self.editor.clear_selection()
        x, y = self.editor.character_point(2)
        self.session.sink.move(x, y)
        time.sleep(GESTURE_INTERVAL)
        passed("nothing selected in %s, the caret after its second sentence, the pointer over "
               "its first at %d,%d" % (self.name, x, y))
        with self.session.user_clipboard():
            self.session.gesture_until(translation(CARET_SENTENCE), None,
                                       expected_to_fail=expected_to_fail)
            self.session.check_sent_alone(CARET_SENTENCE)
            self.session.check_clipboard_kept("capturing the sentence")

    def check_reads(self, expected):
        def reads():
            now = self.editor.text()
            return None if now == expected else "the document reads %r" % now
        eventually("the translation in place", reads)

    def restore(self, text):
        """The document's text back as it was, over the accessibility bus, for the next check."""
        area = self.editor.text_area()
        editable = area.queryEditableText()
        editable.setTextContents(text.rstrip("\n") if self.name == "FeatherPad" else text)


class TriggerScenarios(EditorScenarios):
    """GTK 4 sends no key events to the accessibility bus: the trigger command, bound to a
    keybinding GNOME delivers, stands in for the gesture, and a second trigger pastes."""

    def run_all(self):
        self.session.run("%s: the trigger command translates the selected word" % self.name,
                         self.check_trigger_translates)
        self.session.run("%s: a second trigger replaces the selection" % self.name,
                         self.check_second_trigger_pastes)

    def check_trigger_translates(self, expected_to_fail):
        before = self.editor.text()
        try:
            with self.session.user_clipboard():
                near = self.point_at_word()
                self.session.trigger_until(TRANSLATE_KEYS, translation(WORD), near,
                                           expected_to_fail)
                self.session.check_sent_alone(WORD)
                self.check_hidden_on_focus_change()
                self.session.check_clipboard_kept("capturing the selection")
        finally:
            self.leave(before)

    def check_second_trigger_pastes(self, expected_to_fail):
        self.editor.bring_to_front()
        before = self.editor.text()
        start = before.index(WORD)
        expected = before[:start] + translation(WORD) + before[start + len(WORD):]
        try:
            with self.session.user_clipboard():
                near = self.point_at_word()
                self.session.trigger_until(TRANSLATE_KEYS, translation(WORD), near,
                                           expected_to_fail)
                self.session.press_binding(TRANSLATE_KEYS)
                self.check_reads(expected)
                passed("the second trigger put the translation over the selection")
                self.session.check_clipboard_kept("pasting")
        finally:
            self.leave(before)

    def check_hidden_on_focus_change(self):
        """The popover a trigger showed, with no key held and none heard from GTK 4, goes when
        another window takes the focus."""
        gnome_editors.activate(gnome_editors.make(*XWAYLAND_EDITOR).pid())
        eventually("hiding the popover on a focus change",
                   lambda: "still shown" if labels(self.session.pid) else None)
        passed("the popover went when another window took the focus")

    def leave(self, text):
        """Nothing of this check left for the next: a popover still shown would take the next
        trigger for a second one, which pastes."""
        if labels(self.session.pid):
            gnome_editors.activate(gnome_editors.make(*XWAYLAND_EDITOR).pid())
            gesture.wait_for("the popover to go", lambda: not labels(self.session.pid), WAIT)
        self.restore(text)


class TypingScenarios:
    """The typing panel, opened by its trigger command's keybinding: what is typed there is
    translated and Enter pastes it at the caret of the editor that had the focus."""

    def __init__(self, session):
        self.session = session

    def run_all(self, editors):
        for name, origin in editors.items():
            editor_ = gnome_editors.WaylandEditor(name, origin, self.session.sink)
            self.session.run("%s: the typing panel pastes at the caret %d times out of %d"
                             % (name, len(TYPING_WORDS), len(TYPING_WORDS)),
                             lambda expected_to_fail, editor_=editor_: self.check_pastes(
                                 editor_, expected_to_fail))

    def check_pastes(self, editor_, expected_to_fail):
        editor_.bring_to_front()
        before_all = editor_.text()
        try:
            with self.session.user_clipboard():
                for word in TYPING_WORDS:
                    self.paste_once(editor_, word, expected_to_fail)
                    self.session.check_clipboard_kept("pasting %r" % word)
            passed("%d pastes at the caret in %s" % (len(TYPING_WORDS), editor_.name))
        finally:
            EditorScenarios(self.session, editor_.name, editor_.origin).restore(before_all)

    def paste_once(self, editor_, word, expected_to_fail):
        area = editor_.text_area().queryText()
        before, caret = area.getText(0, -1), area.caretOffset
        expected = before[:caret] + translation(word) + before[caret:]
        focus = focused()
        self.session.press_binding(PANEL_KEYS)
        # The panel takes the keyboard while open; keys before that go to the editor.
        gesture.wait_for("the panel with the keyboard",
                         lambda: (focused() or (None,))[0] == self.session.pid,
                         EXPECTED_FAILURE_WAIT if expected_to_fail else WAIT)
        self.session.log.mark()
        for character in word:
            self.session.sink.tap(character)
            time.sleep(0.05)
        self.session.log.wait_for(re.compile(r'^\[\[\["%s"' % re.escape(translation(word))).match,
                                  WAIT)
        self.session.sink.tap("Return")
        gesture.wait_for("the paste of %r" % word, lambda: editor_.text() == expected, WAIT)
        gesture.wait_for("the focus back", lambda: focused() == focus, WAIT)
        passed("Enter pasted %r at offset %d of %s" % (translation(word), caret, editor_.name))


def main():
    options_ = options()
    # The user's clipboard is held by an X client: mutter hands it to Wayland clients too.
    os.environ["QT_QPA_PLATFORM"] = "xcb"
    session = Session(options_)
    bind({"velquin-translate": ("%s --translate" % options_.velquin, TRANSLATE_BINDING),
          "velquin-typing-panel": ("%s --typing-panel" % options_.velquin, PANEL_BINDING)})
    session.run("choosing German", lambda expected_to_fail: session.velquin.choose(
        1, "German", "DE", "previouslyUsedLanguageCode", scenarios.LANGUAGE))
    for name, origin in NATIVE_EDITORS.items():
        EditorScenarios(session, name, origin).run_all()
    TriggerScenarios(session, *GTK4_EDITOR).run_all()
    EditorScenarios(session, *XWAYLAND_EDITOR).run_all()
    if not options_.without_extension:
        TypingScenarios(session).run_all(NATIVE_EDITORS)
    return session.finish()


if __name__ == "__main__":
    sys.exit(main())
