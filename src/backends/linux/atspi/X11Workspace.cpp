#include "X11Workspace.h"

#include "AtspiFocusWait.h"
#include "X11Connection.h"
#include "X11WindowProperties.h"
#include "backends/linux/ui/KeyboardFocusWait.h"

#include <algorithm>
#include <chrono>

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
    const auto start = std::chrono::steady_clock::now();
    if (!waitForKeyboardFocus(displayName_, pid, timeoutSeconds)) {
        return false;
    }
    // The X server has given the focus back; the application must also have taken it in, or
    // it names no focused element to paste into.
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return waitForFocusedElement(pid, timeoutSeconds - spent.count());
}

} // namespace velquin
