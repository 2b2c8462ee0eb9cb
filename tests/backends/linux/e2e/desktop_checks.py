#!/usr/bin/python3
"""Checks a running velquin on the test desktop: its tray menus, choosing languages, the gesture's
popover, and the menus swapping with the accessibility bus. Prints a line per check; exits 1 with
the reason on the first failure."""

import argparse
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "..", "scripts", "desktop"))
import gesture  # noqa: E402
import tray_menu  # noqa: E402

WAIT = 15  # seconds; generous, for a loaded two-core machine


class CheckFailed(Exception):
    pass


def flag(region):
    return "".join(chr(0x1F1E6 + ord(letter) - ord("A")) for letter in region)


def check(condition, failure):
    if not condition:
        raise CheckFailed(failure)


def passed(text):
    print("ok: " + text, flush=True)


def titles(node):
    return ["----" if child.get("type") == "separator" else child.get("label", "")
            for child in tray_menu.visible_children(node)]


def child_titled(node, title):
    for child in tray_menu.visible_children(node):
        if child.get("label") == title:
            return child
    raise CheckFailed("no item %r in %r" % (title, titles(node)))


def checked(node):
    return [child.get("label") for child in tray_menu.visible_children(node)
            if child.get("toggle-state") == 1]


def eventually(what, probe):
    """Polls probe (a function returning a failure text, or None when satisfied)."""
    deadline = time.monotonic() + WAIT
    while True:
        try:
            failure = probe()
        except CheckFailed as error:
            failure = str(error)
        if failure is None:
            return
        if time.monotonic() >= deadline:
            raise CheckFailed("%s within %d s: %s" % (what, WAIT, failure))
        time.sleep(0.2)


class VelquinChecks:
    def __init__(self, options):
        self.pid = options.pid
        self.preferences = options.preferences
        self.output = options.output
        self.item = tray_menu.wait_for_item(WAIT)

    def menu(self):
        return tray_menu.menu_layout(self.item)

    def full_menu_failure(self):
        top = titles(self.menu())
        return None if top[0] == "My Velquin" else "the menu reads %r" % top

    def check_full_menu(self):
        menu = self.menu()
        top = tray_menu.visible_children(menu)
        check(len(top) == 5, "full menu has %d items: %r" % (len(top), titles(menu)))
        check(titles(menu)[0] == "My Velquin" and titles(menu)[3:] == ["----", "Quit Velquin"],
              "full menu reads %r" % titles(menu))
        destination, alternative = top[1], top[2]
        check(destination.get("label", "").endswith(" Destination Language"),
              "destination item reads %r" % destination.get("label"))
        check(alternative.get("label") == flag("GB") + " Alternative Destination Language",
              "alternative item reads %r on a fresh start" % alternative.get("label"))
        passed("full menu: %s" % " | ".join(titles(menu)))

        settings = titles(top[0])
        check(settings == ["Check for updates...", "Start Velquin at login",
                           "Keyboard Preferences..."], "settings submenu reads %r" % settings)
        passed("settings submenu: %s" % " | ".join(settings))
        autostart = bool(checked(top[0]))
        entry = os.path.join(os.environ["XDG_CONFIG_HOME"], "autostart", "velquin.desktop")
        check(autostart == os.path.exists(entry),
              "autostart is %s but %s %s" % ("on" if autostart else "off", entry,
                                            "exists" if os.path.exists(entry) else "is missing"))
        passed("autostart is %s, as the autostart entry says" % ("on" if autostart else "off"))

        for item in (destination, alternative):
            languages = titles(item)
            check(len(languages) == 38, "%r has %d languages" % (item["label"], len(languages)))
            check(languages[0] == flag("PS") + " Arabic" and
                  languages[-1] == flag("VN") + " Vietnamese",
                  "%r runs from %r to %r" % (item["label"], languages[0], languages[-1]))
            marks = checked(item)
            check(len(marks) == 1, "%r has check marks on %r" % (item["label"], marks))
            check(item["label"].startswith(marks[0].split(" ")[0]),
                  "%r does not show the flag of the checked %r" % (item["label"], marks[0]))
        check(titles(destination) == titles(alternative), "the two language submenus differ")
        check(checked(alternative) == [flag("GB") + " English"],
              "alternative language starts as %r" % checked(alternative))
        passed("language submenus: 38 items each, one check mark, alternative on English")

        def shortcuts(node):
            found = [child.get("label") for child in node["children"] if child.get("shortcut")]
            for child in node["children"]:
                found += shortcuts(child)
            return found
        check(shortcuts(menu) == [], "items with key equivalents: %r" % shortcuts(menu))
        passed("no item has a key equivalent")

    def stored(self, key):
        try:
            with open(self.preferences) as stream:
                return json.load(stream)["values"][key]["value"]
        except (OSError, ValueError, KeyError, TypeError):
            return None

    def choose(self, position, language, region, key, code):
        title = flag(region) + " " + language

        def probe():
            item = tray_menu.visible_children(self.menu())[position]
            marks = checked(item)
            if marks != [title]:
                return "check marks on %r" % marks
            if not item["label"].startswith(flag(region) + " "):
                return "the item reads %r" % item["label"]
            if self.stored(key) != code:
                return "%s in %s is %r" % (key, self.preferences, self.stored(key))
            return None

        item = tray_menu.visible_children(self.menu())[position]
        check(checked(item) != [title], "%r is checked before choosing it" % title)
        tray_menu.click(self.item, child_titled(item, title)["id"])
        eventually("choosing %s" % language, probe)
        passed("chose %r: the check mark moved, the item shows its flag, %s=%r is stored"
               % (title, key, code))

    def check_gesture(self):
        x, y = gesture.wait_for("the editor's text", gesture.editor_text_point, WAIT)
        gesture.xdotool("mousemove", "--sync", str(x), str(y))
        focus = gesture.focused_window()
        before = os.path.join(self.output, "before-gesture.png")
        gesture.screenshot(before)
        try:
            windows = self.hold_gesture()
            check(len(windows) == 1, "velquin shows %d windows" % len(windows))
            left, top, width, height = gesture.window_geometry(windows[0])
            passed("popover shown at %d,%d, %dx%d, pointer at %d,%d"
                   % (left, top, width, height, x, y))
            check(left <= x + 50 <= left + width and y - 20 <= top <= y + 80,
                  "the popover is not below the point 50 right of the pointer")
            passed("popover hangs below the point 50 right of the pointer")

            # The captured text shows first; the translation fades in when the endpoint answers.
            def translated():
                texts = gesture.labels(self.pid)
                done = any(text == "No text to translate" or text.startswith("[de] ")
                           for text in texts)
                return texts if done else None
            texts = gesture.wait_for("the popover's translation", translated, WAIT)
            passed("popover text over the accessibility bus: %r" % texts)
            check(gesture.focused_window() == focus, "the popover took the keyboard focus")
            passed("the editor kept the keyboard focus (window %s)" % focus)

            time.sleep(0.8)  # past the text's fade-in
            shown = os.path.join(self.output, "popover.png")
            gesture.screenshot(shown)
            changed = changed_pixels(before, shown, (left, top, width, height))
            check(changed >= max(100, width * height // 100),
                  "the screenshot shows no popover (%d pixels changed)" % changed)
            passed("screenshot with the popover saved: %s" % shown)
        finally:
            gesture.release()
        eventually("hiding the popover on release",
                   lambda: "still shown" if gesture.visible_windows(self.pid) else None)
        passed("releasing Control hid the popover")

    def hold_gesture(self):
        """Presses and holds the gesture until the popover shows. A stall of a loaded machine
        between the two presses can stretch them past 0.4 s, so a miss is tried again."""
        for attempt in range(1, 4):
            gesture.press_and_hold()
            try:
                return gesture.wait_for("the popover", lambda: gesture.visible_windows(self.pid),
                                        WAIT // 2)
            except TimeoutError:
                gesture.release()
                print("note: no popover after attempt %d of the gesture" % attempt, flush=True)
                time.sleep(1)
        raise CheckFailed("the double Control showed no popover in 3 attempts")

    def check_trust_swap(self):
        set_accessibility(False)

        def reduced():
            top = titles(self.menu())
            return None if top == ["Make Velquin trusted", "Quit Velquin"] else "reads %r" % top
        eventually("the reduced menu after disabling accessibility", reduced)
        passed("accessibility disabled: the menu reads Make Velquin trusted | Quit Velquin")

        dialog = gesture.wait_for("the consent dialog",
                                  lambda: gesture.visible_windows(self.pid), WAIT)[0]
        name = gesture.xdotool("getwindowname", dialog).strip()
        gesture.screenshot(os.path.join(self.output, "consent-dialog.png"))
        passed("the consent dialog came up (window %s, %r)" % (dialog, name))
        gesture.xdotool("windowactivate", "--sync", dialog)
        gesture.xdotool("key", "Return")
        eventually("answering the consent dialog",
                   lambda: "still shown" if gesture.visible_windows(self.pid) else None)
        passed("agreed in the consent dialog")

        set_accessibility(True)
        eventually("the full menu after enabling accessibility", self.full_menu_failure)
        menu = tray_menu.visible_children(self.menu())
        check(checked(menu[1]) == [flag("DE") + " German"],
              "after the swaps the destination marks %r" % checked(menu[1]))
        passed("accessibility enabled: the full menu is back, German still checked")

    def check_quit(self):
        tray_menu.click(self.item, child_titled(self.menu(), "Quit Velquin")["id"])
        eventually("quitting", lambda: None if not alive(self.pid) else "velquin still runs")
        passed("Quit Velquin ended the program")


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A zombie is gone as far as the desktop is concerned.
    with open("/proc/%d/stat" % pid) as stat:
        return stat.read().rsplit(")", 1)[1].split()[0] != "Z"


def set_accessibility(enabled):
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                    "--object-path", "/org/a11y/bus", "--method",
                    "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled",
                    "<%s>" % ("true" if enabled else "false")],
                   check=True, capture_output=True, timeout=30)


def changed_pixels(first, second, region):
    left, top, width, height = region
    crop = "%dx%d+%d+%d" % (width, height, left, top)
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "5%",
                             first + "[" + crop + "]", second + "[" + crop + "]", "null:"],
                            capture_output=True, text=True, timeout=60)
    return int(float(result.stderr.split()[0]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--preferences", required=True)
    parser.add_argument("--output", required=True, help="folder for the screenshots")
    options = parser.parse_args()
    try:
        checks = VelquinChecks(options)
        checks.check_full_menu()
        checks.choose(1, "German", "DE", "previouslyUsedLanguageCode", "de")
        checks.choose(2, "French", "FR", "previouslyUsedLanguageCode2", "fr")
        checks.check_gesture()
        checks.check_trust_swap()
        checks.check_quit()
    except (CheckFailed, TimeoutError) as error:
        print("FAILED: %s" % error, flush=True)
        return 1
    print("all desktop checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
