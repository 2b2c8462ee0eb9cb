#pragma once

#include "TestDesktop.h"

#include <map>
#include <string>
#include <vector>

namespace velquin {

// A RandR monitor over part of a test display's one screen, in root coordinates.
struct TestMonitor {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool primary = false;
};

// Splits a test display's screen into monitors, as a desktop with several of them reports them
// (RandR 1.5 monitors, which Qt lists as its screens), through xrandr. The server keeps them
// while any client is connected; Xvfb's -noreset keeps them always.
class MonitorLayout {
public:
    explicit MonitorLayout(const TestDisplay& display)
        : environment_(display.environment()) {}
    // Back to one monitor over the whole screen.
    ~MonitorLayout() { clear(); }
    MonitorLayout(const MonitorLayout&) = delete;
    MonitorLayout& operator=(const MonitorLayout&) = delete;

    // Replaces the monitors set before; false when xrandr failed.
    bool set(const std::vector<TestMonitor>& monitors);
    bool clear();

private:
    bool xrandr(std::vector<std::string> arguments) const;

    std::map<std::string, std::string> environment_;
    std::vector<std::string> names_;
};

} // namespace velquin
