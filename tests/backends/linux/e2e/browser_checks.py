#!/usr/bin/python3
"""Checks a running velquin in the browsers of the test desktop: Chromium showing a text area with
a word selected, and Firefox a contenteditable area, both showing TEXT. The first gesture over
Chromium's page, then capture and Option's paste over a selection and at the caret in Chromium's
text area, the Firefox area and Firefox's address bar, then the typing mode's pastes at the caret
in each. Prints
a line per check; every failed scenario is shown with velquin's log and a screenshot, and makes
the exit status 1."""

import argparse
import sys

import browser_scenarios
import scenarios
import typing_scenarios


def options():
    parser = argparse.ArgumentParser(description="velquin in the browsers")
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--preferences", required=True)
    parser.add_argument("--log", required=True, help="velquin's log file")
    parser.add_argument("--endpoint-log", required=True)
    parser.add_argument("--clipboard-owner", required=True, help="the clipboard owner program")
    parser.add_argument("--output", required=True, help="folder for screenshots of failures")
    parser.add_argument("--pastes", type=int, default=len(typing_scenarios.WORDS),
                        help="typing mode pastes in each field")
    return parser.parse_args()


def main():
    options_ = options()
    session = scenarios.Session(options_)
    session.run("choosing German", lambda: session.velquin.choose(
        1, "German", "DE", "previouslyUsedLanguageCode", scenarios.LANGUAGE))
    browsers = browser_scenarios.BrowserScenarios(session)
    browsers.run_capture()
    typing = typing_scenarios.TypingScenarios(session)
    session.run("the typing mode's shortcut", typing.record_shortcut)
    words = typing_scenarios.WORDS[:options_.pastes]
    for field in browsers.fields():
        session.run("%s: the typing mode pastes at the caret %d times out of %d"
                    % (field.title, len(words), len(words)),
                    lambda field=field: typing.check_pastes(field, words))
    return session.finish()


if __name__ == "__main__":
    sys.exit(main())
