#pragma once

#include "ChildProcess.h"
#include "support/TemporaryDirectory.h"

#include <map>
#include <memory>
#include <string>

namespace velquin {

// An Xvfb server on a display number it picks itself, on local sockets only.
class TestDisplay {
public:
    TestDisplay();
    // ":N".
    const std::string& name() const { return name_; }
    // DISPLAY, for the programs a test runs against it.
    std::map<std::string, std::string> environment() const { return {{"DISPLAY", name_}}; }

private:
    ChildProcess server_;
    std::string name_;
};

// A private session bus on a socket in a fresh folder, and optionally the accessibility bus
// launcher on it, which owns org.a11y.Bus and its org.a11y.Status properties.
class TestSessionBus {
public:
    explicit TestSessionBus(const TestDisplay& display);
    const std::string& address() const { return address_; }
    // Starts the accessibility bus launcher with accessibility enabled or not, and waits
    // until it owns its name. False when it did not in time.
    bool startAccessibilityBus(bool enabled);
    // Ends the launcher and the accessibility bus it started, as a crash of them would.
    void stopAccessibilityBus() { launcher_.reset(); }

private:
    std::map<std::string, std::string> environment_;
    TemporaryDirectory directory_;
    ChildProcess daemon_;
    std::string address_;
    std::unique_ptr<ChildProcess> launcher_;
};

} // namespace velquin
