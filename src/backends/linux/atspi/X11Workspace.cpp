#include "X11Workspace.h"

#include "X11Connection.h"
#include "X11WindowProperties.h"
#include "backends/linux/ui/KeyboardFocusWait.h"

#include <algorithm>

namespace velquin {

X11Workspace::X11Workspace(const std::string& displayName)
    : displayName_(displayName)
    , x11_(std::make_unique<X11Connection>(displayName)) {}

X11Workspace::~X11Workspace() = default;

std::vector<RunningApplication> X11Workspace::runningApplications() const {
    auto* display = x11_->get();
    if (display == nullptr) {
        return {};
    }
    X11ErrorTrap trap(display);
    const auto active = activeWindow(display);
    const auto activePid = active ? windowPid(display, *active) : std::nullopt;
    std::vector<RunningApplication> applications;
    for (const auto window : clientList(display)) {
        const auto pid = windowPid(display, window);
        if (!pid ||
            std::any_of(applications.begin(), applications.end(),
                        [&](const RunningApplication& known) { return known.pid == *pid; })) {
            continue;
        }
        applications.push_back(
            {*pid, windowClass(display, window).value_or(std::string()), pid == activePid});
    }
    return applications;
}

std::optional<RunningApplication> X11Workspace::frontmostApplication() const {
    const auto applications = runningApplications();
    const auto front =
        std::find_if(applications.begin(), applications.end(),
                     [](const RunningApplication& application) { return application.isActive; });
    return front != applications.end() ? std::optional<RunningApplication>(*front) : std::nullopt;
}

bool X11Workspace::waitUntilApplicationHasKeyboardFocus(int pid, double timeoutSeconds) {
    return waitForKeyboardFocus(displayName_, pid, timeoutSeconds);
}

} // namespace velquin
