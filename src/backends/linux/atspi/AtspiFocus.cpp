#include "backends/linux/atspi/AtspiFocus.h"

#include "backends/linux/x11/X11WindowProperties.h"
#include "backends/linux/x11/X11WindowTree.h"
#include "backends/linux/x11/XcbReply.h"

namespace velquin {
namespace {

// The process of the client window that holds the X input focus: the focus window or its
// nearest ancestor with WM_STATE, or without a window manager the child of the root it is in.
std::optional<int> inputFocusPid(const XcbConnection& x11) {
    xcb_connection_t* connection = x11.get();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto focus =
        replyTo(connection, xcb_get_input_focus(connection), xcb_get_input_focus_reply);
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT) {
        return std::nullopt;
    }
    const auto ancestry = ancestryOf(connection, focus->focus, x11.atom("WM_STATE"));
    const xcb_window_t window = ancestry.client != XCB_NONE ? ancestry.client : ancestry.topLevel;
    return window != XCB_NONE ? windowPid(x11, window) : std::nullopt;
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

AccessibleRef focusedApplication(const XcbConnection& x11, int ownPid) {
    if (x11.get() != nullptr) {
        const auto window = activeWindow(x11);
        std::optional<int> pid = window ? windowPid(x11, *window) : std::nullopt;
        // The window manager names one of our windows for a moment after it closed, and some
        // applications never get named without a window manager.
        if (!pid || *pid == ownPid) {
            pid = inputFocusPid(x11);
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
