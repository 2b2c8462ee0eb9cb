#include "backends/linux/atspi/X11Workspace.h"

#include "backends/linux/atspi/AtspiFocusWait.h"
#include "backends/linux/qt/KeyboardFocusWait.h"
#include "backends/linux/x11/X11WindowProperties.h"
#include "backends/linux/x11/XcbConnection.h"

#include <algorithm>
#include <chrono>

namespace velquin {

X11Workspace::X11Workspace(const std::string& displayName)
    : displayName_(displayName)
    , x11_(std::make_unique<XcbConnection>(displayName)) {}

X11Workspace::~X11Workspace() = default;

std::vector<RunningApplication> X11Workspace::runningApplications() const {
    const XcbConnection& x11 = *x11_;
    if (x11.get() == nullptr) {
        return {};
    }
    const auto active = activeWindow(x11);
    const auto activePid = active ? windowPid(x11, *active) : std::nullopt;
    std::vector<RunningApplication> applications;
    for (const auto window : clientList(x11)) {
        const auto pid = windowPid(x11, window);
        if (!pid ||
            std::any_of(applications.begin(), applications.end(),
                        [&](const RunningApplication& known) { return known.pid == *pid; })) {
            continue;
        }
        applications.push_back(
            {*pid, windowClass(x11, window).value_or(std::string()), pid == activePid});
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
