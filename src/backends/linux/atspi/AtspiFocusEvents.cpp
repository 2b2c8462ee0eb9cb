#include "backends/linux/atspi/AtspiFocusEvents.h"

#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiBusName.h"

#include <cstring>
#include <optional>

namespace velquin {
namespace {

constexpr char focusEvent[] = "object:state-changed:focused";

struct FocusFollower {
    GObjectRef<AtspiEventListener> listener;
    std::optional<unsigned> busGeneration;
    int ownPid = 0;
    AccessibleRef focused;
    AccessibleRef lostFocus;
};

FocusFollower& follower() {
    static FocusFollower state;
    return state;
}

void onFocusEvent(AtspiEvent* event, void*) {
    auto& state = follower();
    if (event->source != nullptr && processIdOf(event->source) != state.ownPid) {
        if (event->detail1 != 0) {
            state.focused = AccessibleRef::retain(event->source);
        } else {
            state.lostFocus = AccessibleRef::retain(event->source);
            if (state.focused.get() == event->source) {
                state.focused = {};
            }
        }
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

} // namespace

void followKeyboardFocus(int ownPid) {
    auto& state = follower();
    state.ownPid = ownPid;
    if (!joinAccessibilityBus() || state.busGeneration == accessibilityBusGeneration()) {
        return;
    }
    // What was heard on a bus that has gone names nothing on the new one.
    state.focused = {};
    state.lostFocus = {};
    state.listener = GObjectRef<AtspiEventListener>::adopt(
        atspi_event_listener_new(onFocusEvent, nullptr, nullptr));
    GErrorSlot error;
    if (state.listener &&
        atspi_event_listener_register(state.listener.get(), focusEvent, error.out()) != FALSE) {
        state.busGeneration = accessibilityBusGeneration();
    }
}

AccessibleRef lastFocusedElement() {
    auto& state = follower();
    if (!state.focused || state.busGeneration != accessibilityBusGeneration()) {
        return {};
    }
    if (!hasState(state.focused.get(), ATSPI_STATE_FOCUSED).value_or(false)) {
        state.focused = {};
        return {};
    }
    return state.focused;
}

AccessibleRef elementThatLostFocusLast() {
    const auto& state = follower();
    return state.busGeneration == accessibilityBusGeneration() ? state.lostFocus : AccessibleRef();
}

bool belongsTo(AtspiAccessible* accessible, AtspiAccessible* application) {
    const char* own = busNameOf(accessible);
    const char* other = busNameOf(application);
    return own != nullptr && other != nullptr && std::strcmp(own, other) == 0;
}

} // namespace velquin
