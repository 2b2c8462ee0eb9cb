#pragma once

#include "ChildProcess.h"
#include "TestDesktop.h"
#include "support/TemporaryDirectory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velquin {

// A test display with an accessibility bus and its registry, whose session this process joins
// (DISPLAY and DBUS_SESSION_BUS_ADDRESS are set for it), and applications started there. The
// bus is advertised on the root window and QT_ACCESSIBILITY is set, as a Debian session does,
// so that Qt 5 applications join it too.
class AccessibleDesktop {
public:
    AccessibleDesktop();
    const TestDisplay& display() const { return display_; }
    // Ends the accessibility bus, its launcher and its registry, as a crash of them would, and
    // starts them again; applications that were on the old bus stay off the new one.
    void restartAccessibilityBus();

    // A mousepad window of its own, on a document holding `text`; it quits when the process
    // goes away.
    std::unique_ptr<ChildProcess> startMousepad(const std::string& text);
    // `program` (mousepad, gedit or featherpad) in a process of its own, on a document holding
    // `text`.
    std::unique_ptr<ChildProcess> startEditor(const std::string& program, const std::string& text);
    // What the CLIPBOARD holds, as xclip reads it (up to the first line feed).
    std::optional<std::string> clipboardText();

    // FeatherPad (Qt 5), gedit (GTK 3) and xterm (not on the bus), each on a window of its own;
    // the terminal shows `line` under `title`.
    std::unique_ptr<ChildProcess> startFeatherPad(const std::string& text);
    // GTK 4.
    std::unique_ptr<ChildProcess> startGnomeCalculator();
    // A GTK 3 window at the top left with a label and, below it, a focused password entry
    // holding `secret`; returns once the window is shown.
    std::unique_ptr<ChildProcess> startPasswordEntry(const std::string& secret);
    std::unique_ptr<ChildProcess> startXterm(const std::string& title, const std::string& line);
    // Runs xdotool on the display; true when it succeeded.
    bool xdotool(std::vector<std::string> arguments);
    // Another client (xclip) takes the PRIMARY selection, or the CLIPBOARD, with `text`, until
    // the desktop goes or another client takes it.
    void ownPrimarySelection(const std::string& text);
    void ownClipboard(const std::string& text);

private:
    void startAccessibilityBus();
    void ownSelection(const std::string& selection, const std::string& text);
    std::map<std::string, std::string> environment() const;
    std::filesystem::path writeDocument(const std::string& text);

    TestDisplay display_;
    TestSessionBus bus_;
    TemporaryDirectory directory_;
    std::unique_ptr<ChildProcess> registry_;
    std::vector<std::unique_ptr<ChildProcess>> selectionOwners_;
    int documents_ = 0;
};

} // namespace velquin
