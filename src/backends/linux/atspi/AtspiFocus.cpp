#include "backends/linux/atspi/AtspiFocus.h"

#include "backends/linux/x11/X11WindowProperties.h"
#include "backends/linux/x11/X11WindowTree.h"
#include "backends/linux/x11/XcbReply.h"

namespace velquin {
namespace {

// The client window that holds the X input focus: the focus window or its nearest ancestor with
// WM_STATE, or without a window manager the child of the root it is in.
std::optional<xcb_window_t> inputFocusClient(const XcbConnection& x11) {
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
    return window != XCB_NONE ? std::optional<xcb_window_t>(window) : std::nullopt;
}

} // namespace

std::optional<FocusedClient> focusedClient(const XcbConnection& x11, int ownPid) {
    if (x11.get() == nullptr) {
        return std::nullopt;
    }
    // The window manager names one of our windows for a moment after it closed, and some
    // applications never get named without a window manager.
    for (const auto& window : {activeWindow(x11), inputFocusClient(x11)}) {
        const auto pid = window ? windowPid(x11, *window) : std::nullopt;
        if (pid && *pid != ownPid) {
            return FocusedClient{*window, *pid};
        }
    }
    return std::nullopt;
}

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
    // A Qt application that loads GNOME's platform theme is on the bus twice, once as GTK with
    // no window: the one that shows windows is meant.
    AccessibleRef windowless;
    for (auto& application : otherApplications(ownPid)) {
        if (processIdOf(application.get()) != pid) {
            continue;
        }
        if (childCountOf(application.get()).value_or(0) > 0) {
            return std::move(application);
        }
        if (!windowless) {
            windowless = std::move(application);
        }
    }
    return windowless;
}

AccessibleRef activeWindowOf(AtspiAccessible* application) {
    for (auto& window : childrenOf(application).value_or(std::vector<AccessibleRef>{})) {
        if (hasState(window.get(), ATSPI_STATE_ACTIVE).value_or(false)) {
            return std::move(window);
        }
    }
    return {};
}

KeyboardFocus keyboardFocus(const XcbConnection& x11, int ownPid) {
    if (const auto client = focusedClient(x11, ownPid)) {
        auto application = applicationOfPid(client->pid, ownPid);
        return application ? KeyboardFocus{std::move(application), std::nullopt}
                           : KeyboardFocus{{}, client};
    }
    for (auto& application : otherApplications(ownPid)) {
        if (activeWindowOf(application.get())) {
            return {std::move(application), std::nullopt};
        }
    }
    return {};
}

} // namespace velquin
