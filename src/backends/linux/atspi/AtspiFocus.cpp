#include "AtspiFocus.h"

#include "X11Connection.h"
#include "X11WindowProperties.h"

namespace velquin {
namespace {

// A window nested deeper than this is treated as having no owner.
constexpr int maximumAncestry = 32;

// The process of the client window that holds the X input focus: the focus window or its
// nearest ancestor with WM_STATE, or without a window manager the child of the root it is in.
std::optional<int> inputFocusPid(Display* display) {
    Window window = None;
    int revertTo = 0;
    XGetInputFocus(display, &window, &revertTo);
    for (int depth = 0; depth < maximumAncestry && window != None && window != PointerRoot;
         ++depth) {
        if (hasWmState(display, window)) {
            return windowPid(display, window);
        }
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
            return std::nullopt;
        }
        XFree(children);
        if (window == root) {
            return std::nullopt;
        }
        if (parent == root) {
            return windowPid(display, window);
        }
        window = parent;
    }
    return std::nullopt;
}

} // namespace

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
            // The window manager names one of our windows for a moment after it closed, and
            // some applications never get named without a window manager.
            if (!pid || *pid == ownPid) {
                pid = inputFocusPid(display);
            }
        }
        if (pid && *pid != ownPid) {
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
