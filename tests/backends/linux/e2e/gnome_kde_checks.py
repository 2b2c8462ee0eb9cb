#!/usr/bin/python3
"""Checks a running velquin in GNOME's and KDE's own applications on the test desktop:
gnome-text-editor (GTK 4) and KWrite (KTextEditor, Qt 5) showing TEXT, and GNOME Terminal (VTE)
whose first line, TEXT, wraps softly. In each editor: a selected word alone is translated, left
Option pastes over it, the sentence under the pointer, and in gnome-text-editor with nothing
selected left Option pastes its translation at the caret; the typing mode's pastes at the caret; in
the terminal the line under the pointer, and no key ever reaches it. Ends by quitting velquin,
the user's clipboard still offered. Prints a line per check; every failed scenario is shown with
velquin's log and a screenshot, and makes the exit status 1."""

import sys

import editor_scenarios
import scenarios
import typing_scenarios
import vte_scenarios

TEXT = "Hello world. Velquin translates the text under the pointer."
EDITORS = ("gnome-text-editor", "kwrite")

class CaretScenarios(editor_scenarios.EditorScenarios):
    """With nothing selected, left Option pastes the translation of the sentence under the
    pointer at the caret of the focused document."""

    def run_all(self):
        super().run_all()
        self.session.run("%s: nothing selected, left Option pastes at the caret" % self.name,
                         self.check_paste_at_caret)

    def check_paste_at_caret(self):
        self.editor.bring_to_front()
        self.editor.clear_selection()
        before = self.editor.text()
        caret = self.editor.text_area().queryText().caretOffset
        sentence = (before if self.name in editor_scenarios.NO_CHARACTER_AT_POINT
                    else before[:before.index(". ") + 1])
        expected = before[:caret] + scenarios.translation(sentence) + before[caret:]
        editor_scenarios.gesture.move_pointer(*self.editor.character_point(2))
        with self.session.user_clipboard():
            self.session.gesture_until(scenarios.translation(sentence),
                                       then=lambda: editor_scenarios.gesture.xdotool(
                                           "keydown", "Alt_L", "keyup", "Alt_L"))

            def pasted():
                now = self.editor.text()
                return None if now == expected else "the document reads %r" % now
            scenarios.eventually("the translation at the caret", pasted)
            scenarios.passed("left Option put the translation at offset %d: %r"
                             % (caret, expected.strip()))
            self.session.check_clipboard_kept("pasting at the caret")


def main():
    options = scenarios.options()
    session = scenarios.Session(options)
    session.run("choosing German", lambda: session.velquin.choose(
        1, "German", "DE", "previouslyUsedLanguageCode", scenarios.LANGUAGE))
    for name in EDITORS:
        CaretScenarios(session, name).run_all()
    vte_scenarios.VteScenarios(session, TEXT).run_all()
    typing_scenarios.TypingScenarios(session).run_all(EDITORS)
    gnome_text_editor = editor_scenarios.EditorScenarios(session, EDITORS[0])
    session.run("Quit Velquin keeps the user's clipboard",
                lambda: session.check_quit_keeps_clipboard(gnome_text_editor.capture_selected_word))
    return session.finish()


if __name__ == "__main__":
    sys.exit(main())
