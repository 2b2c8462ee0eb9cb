#include "backends/linux/atspi/AtspiSessionFocus.h"

#include "backends/linux/atspi/AtspiFocusEvents.h"
#include "backends/linux/atspi/HitTestGeometry.h"
#include "backends/linux/x11/X11WindowStack.h"
#include "backends/linux/x11/XcbReply.h"

#include <variant>

namespace velquin {
namespace {

// No real tree is this deep.
constexpr int maximumDepth = 64;

// The top-level window holding `accessible`: the ancestor right below its application. Parents
// are kept by the bus library, so this asks little.
AccessibleRef windowHolding(AccessibleRef accessible) {
    for (int depth = 0; accessible && depth < maximumDepth; ++depth) {
        auto parent = parentOf(accessible.get());
        if (!parent || roleOf(parent.get()) == ATSPI_ROLE_APPLICATION) {
            return accessible;
        }
        accessible = std::move(parent);
    }
    return {};
}

AccessibleRef applicationOf(AtspiAccessible* accessible) {
    GErrorSlot error;
    auto application =
        AccessibleRef::adopt(atspi_accessible_get_application(accessible, error.out()));
    return error.failed() ? AccessibleRef() : application;
}

// A toolkit keeps an element focused while its window is in the background: the window must be
// the active one too.
AccessibleRef applicationOfFocusedElement(int ownPid) {
    const auto focused = lastFocusedElement();
    if (!focused) {
        return {};
    }
    const auto window = windowHolding(focused);
    if (!window || !hasState(window.get(), ATSPI_STATE_ACTIVE).value_or(false)) {
        return {};
    }
    auto application = applicationOf(focused.get());
    return application && processIdOf(application.get()) != ownPid ? application : AccessibleRef();
}

} // namespace

std::optional<CompositorScene> compositorScene(const AtspiWindowSources& sources) {
    if (sources.compositor == nullptr) {
        return std::nullopt;
    }
    auto answer = sources.compositor->scene();
    auto* scene = std::get_if<CompositorScene>(&answer);
    return scene != nullptr ? std::optional<CompositorScene>(std::move(*scene)) : std::nullopt;
}

const CompositorWindow* activeWindowIn(const CompositorScene& scene, int ownPid) {
    // While one of this process's windows has the focus (the typing panel, just closed, or a
    // notice), the window that had it before is the one meant.
    static std::optional<int> lastOtherPid;
    const CompositorWindow* active = nullptr;
    for (const auto& window : scene.windows) {
        if (window.active) {
            active = &window;
            break;
        }
    }
    if (active != nullptr && active->pid != ownPid) {
        lastOtherPid = active->pid;
        return active;
    }
    for (const auto& window : scene.windows) {
        if (active != nullptr && lastOtherPid && window.pid == *lastOtherPid) {
            return &window;
        }
    }
    return nullptr;
}

KeyboardFocus sessionKeyboardFocus(const AtspiWindowSources& sources,
                                   const std::optional<CompositorScene>& scene, int ownPid) {
    // An X11 session: the window manager knows.
    if (sources.compositor == nullptr && !sources.focusForPointer) {
        return keyboardFocus(*sources.x11, ownPid);
    }
    if (const auto* active = scene ? activeWindowIn(*scene, ownPid) : nullptr) {
        if (active->xwayland) {
            return keyboardFocus(*sources.x11, ownPid);
        }
        // A native program that is not on the bus has it: nothing can be asked of it.
        return {applicationOfPid(active->pid, ownPid), std::nullopt};
    }
    if (auto application = applicationOfFocusedElement(ownPid)) {
        return {std::move(application), std::nullopt};
    }
    auto focus = keyboardFocus(*sources.x11, ownPid);
    if (focus.application || focus.clientOffTheBus) {
        return focus;
    }
    // Nothing says it has the focus: one of this process's windows took it from the element
    // that lost it last.
    const auto lost = elementThatLostFocusLast();
    auto application = lost ? applicationOf(lost.get()) : AccessibleRef();
    return {application && processIdOf(application.get()) != ownPid ? std::move(application)
                                                                    : AccessibleRef(),
            std::nullopt};
}

bool focusedXClientHolds(const AtspiWindowSources& sources,
                         const std::optional<CompositorScene>& scene, int ownPid, Point point) {
    if (scene) {
        const auto* active = activeWindowIn(*scene, ownPid);
        return active != nullptr && active->xwayland && holds(active->frame, point);
    }
    const auto client =
        sources.x11->get() != nullptr ? focusedClient(*sources.x11, ownPid) : std::nullopt;
    if (!client) {
        return false;
    }
    for (const auto& window : windowsAtPoint(*sources.x11, point)) {
        if (window.pid != ownPid) {
            return window.client == client->window;
        }
    }
    return false;
}

std::optional<Point> xPointer(const XcbConnection& x11) {
    xcb_connection_t* connection = x11.get();
    if (connection == nullptr || x11.root() == XCB_NONE) {
        return std::nullopt;
    }
    const auto reply =
        replyTo(connection, xcb_query_pointer(connection, x11.root()), xcb_query_pointer_reply);
    return reply ? std::optional<Point>(Point{static_cast<double>(reply->root_x),
                                              static_cast<double>(reply->root_y)})
                 : std::nullopt;
}

} // namespace velquin
