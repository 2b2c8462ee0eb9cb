#include "AtspiFocus.h"

#include "X11Connection.h"
#include "X11WindowProperties.h"

namespace velquin {

std::vector<AccessibleRef> otherApplications(int ownPid) {
    const auto desktop = AccessibleRef::adopt(atspi_get_desktop(0));
    auto applications = desktop ? childrenOf(desktop.get()) : std::nullopt;
    if (!applications) {
        return {};
    }
    std::erase_if(*applications, [ownPid](const AccessibleRef& application) {
        const auto pid = processIdOf(application.get());
        return !pid || *pid == ownPid;
    });
    return std::move(*applications);
}

AccessibleRef applicationOfPid(int pid, int ownPid) {
    if (pid == ownPid) {
        return {};
    }
    for (auto& application : otherApplications(ownPid)) {
        if (processIdOf(application.get()) == pid) {
            return std::move(application);
        }
    }
    return {};
}

AccessibleRef activeWindowOf(AtspiAccessible* application) {
    for (auto& window : childrenOf(application).value_or(std::vector<AccessibleRef>{})) {
        if (hasState(window.get(), ATSPI_STATE_ACTIVE).value_or(false)) {
            return std::move(window);
        }
    }
    return {};
}

AccessibleRef focusedApplication(Display* display, int ownPid) {
    if (display != nullptr) {
        std::optional<int> pid;
        {
            X11ErrorTrap trap(display);
            const auto window = activeWindow(display);
            pid = window ? windowPid(display, *window) : std::nullopt;
        }
        if (pid) {
            return applicationOfPid(*pid, ownPid);
        }
    }
    for (auto& application : otherApplications(ownPid)) {
        if (activeWindowOf(application.get())) {
            return std::move(application);
        }
    }
    return {};
}

} // namespace velquin
