#!/usr/bin/python3
"""Checks a running velquin in GNOME's and KDE's own applications on the test desktop:
gnome-text-editor (GTK 4) and KWrite (KTextEditor, Qt 5) showing TEXT, and GNOME Terminal (VTE)
whose first line, TEXT, wraps softly. In each editor: a selected word alone is translated, left
Option pastes over it, the sentence under the pointer; the typing mode's pastes at the caret; in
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


def main():
    options = scenarios.options()
    session = scenarios.Session(options)
    session.run("choosing German", lambda: session.velquin.choose(
        1, "German", "DE", "previouslyUsedLanguageCode", scenarios.LANGUAGE))
    for name in EDITORS:
        editor_scenarios.EditorScenarios(session, name).run_all()
    vte_scenarios.VteScenarios(session, TEXT).run_all()
    typing_scenarios.TypingScenarios(session).run_all(EDITORS)
    gnome_text_editor = editor_scenarios.EditorScenarios(session, EDITORS[0])
    session.run("Quit Velquin keeps the user's clipboard",
                lambda: session.check_quit_keeps_clipboard(gnome_text_editor.capture_selected_word))
    return session.finish()


if __name__ == "__main__":
    sys.exit(main())
