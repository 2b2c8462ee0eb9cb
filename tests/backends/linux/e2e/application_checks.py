#!/usr/bin/python3
"""Checks a running velquin in the applications people use, on the test desktop with mousepad,
gedit, FeatherPad, xterm and a text area in Firefox showing TEXT. The capture suite: capture and
paste in each (and gedit's dialogs); the typing suite: the typing mode's pastes in each editor. Both end by quitting velquin,
the user's clipboard still offered. Prints a line per check; every failed scenario is shown with
velquin's log and a screenshot, and makes the exit status 1."""

import sys

import editor_scenarios
import scenarios
import terminal_scenarios
import typing_scenarios

TEXT = "Hello world. Velquin translates the text under the pointer."
EDITORS = ("mousepad", "gedit", "FeatherPad", "Firefox")


def main():
    options = scenarios.options()
    session = scenarios.Session(options)
    session.run("choosing German", lambda: session.velquin.choose(
        1, "German", "DE", "previouslyUsedLanguageCode", scenarios.LANGUAGE))
    if options.suite == "capture":
        for name in EDITORS:
            editor_scenarios.EditorScenarios(session, name).run_all()
        editor_scenarios.GeditDialogScenarios(session).run_all()
        terminal_scenarios.TerminalScenarios(session, TEXT).run_all()
    else:
        typing_scenarios.TypingScenarios(session).run_all(EDITORS)
    mousepad = editor_scenarios.EditorScenarios(session, "mousepad")
    session.run("Quit Velquin keeps the user's clipboard",
                lambda: session.check_quit_keeps_clipboard(mousepad.capture_selected_word))
    return session.finish()


if __name__ == "__main__":
    sys.exit(main())
