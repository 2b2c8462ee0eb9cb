#include "MonitorLayout.h"

#include "ChildProcess.h"

namespace velquin {
namespace {

// Some physical size for each monitor, at 96 pixels per inch.
int millimetres(int pixels) {
    return pixels * 254 / 960;
}

std::string geometryOf(const TestMonitor& monitor) {
    return std::to_string(monitor.width) + "/" + std::to_string(millimetres(monitor.width)) + "x" +
           std::to_string(monitor.height) + "/" + std::to_string(millimetres(monitor.height)) +
           "+" + std::to_string(monitor.x) + "+" + std::to_string(monitor.y);
}

} // namespace

bool MonitorLayout::xrandr(std::vector<std::string> arguments) const {
    // Quiet: it tells on its output what it does with each output.
    arguments.insert(arguments.begin(), {"sh", "-c", "exec xrandr \"$@\" >/dev/null", "xrandr"});
    return runToEnd(std::move(arguments), environment_) == 0;
}

bool MonitorLayout::set(const std::vector<TestMonitor>& monitors) {
    bool done = clear();
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        const TestMonitor& monitor = monitors[index];
        // The first takes the screen's one output, which ends the monitor the server made of it.
        const std::string output = index == 0 ? "screen" : "none";
        const std::string name = (monitor.primary ? "*" : "") + monitor.name;
        done = xrandr({"--setmonitor", name, geometryOf(monitor), output}) && done;
        names_.push_back(monitor.name);
    }
    return done;
}

bool MonitorLayout::clear() {
    bool done = true;
    for (const auto& name : names_) {
        done = xrandr({"--delmonitor", name}) && done;
    }
    names_.clear();
    return done;
}

} // namespace velquin
