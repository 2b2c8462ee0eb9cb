#include "backends/linux/atspi/AtspiFocusedElement.h"

#include "backends/linux/atspi/AtspiBusName.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiFocusEvents.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/linux/atspi/AtspiTreeWalk.h"

#include <chrono>
#include <map>
#include <string>
#include <utility>

namespace velquin {
namespace {

// Bounds of the search where the application offers no Collection interface: each node costs a
// few requests to it.
constexpr int maximumDepth = 32;
constexpr int maximumNodes = 400;
// And of the time it may hold the main thread: a cold walk of gnome-text-editor's window takes
// 80 ms on a quiet machine.
constexpr std::chrono::milliseconds maximumWalk{150};

// What the last search found in each application, by bus name: GTK 4 sends no focus events, so
// that its focused element is asked once more rather than searched for again while it keeps the
// focus.
std::map<std::string, AccessibleRef, std::less<>>& foundBefore() {
    static std::map<std::string, AccessibleRef, std::less<>> byApplication;
    return byApplication;
}

using StateSetRef = GObjectRef<AtspiStateSet>;

// Asked of the application in one request; an application without the interface answers null.
AccessibleRef focusedByCollection(AtspiAccessible* window, bool& answered) {
    answered = false;
    const auto collection = askApplicationOf(window, [&] {
        return GObjectRef<AtspiCollection>::adopt(atspi_accessible_get_collection_iface(window));
    });
    if (!collection) {
        return {};
    }
    const auto states = StateSetRef::adopt(atspi_state_set_new(nullptr));
    atspi_state_set_add(states.get(), ATSPI_STATE_FOCUSED);
    const auto rule = GObjectRef<AtspiMatchRule>::adopt(atspi_match_rule_new(
        states.get(), ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_NONE, nullptr,
        ATSPI_Collection_MATCH_NONE, nullptr, ATSPI_Collection_MATCH_NONE, FALSE));
    GArray* matches = askApplicationOf(window, [&]() -> GArray* {
        GErrorSlot error;
        // Without traversal GTK looks at the window's own children only.
        GArray* found = atspi_collection_get_matches(collection.get(), rule.get(),
                                                     ATSPI_Collection_SORT_ORDER_CANONICAL, 1, TRUE,
                                                     error.out());
        if (error.failed() && found != nullptr) {
            g_array_free(found, TRUE);
            return nullptr;
        }
        return found;
    });
    if (matches == nullptr) {
        return {};
    }
    answered = true;
    AccessibleRef found;
    for (guint index = 0; index < matches->len; ++index) {
        auto match = AccessibleRef::adopt(g_array_index(matches, AtspiAccessible*, index));
        if (!found) {
            found = std::move(match);
        }
    }
    g_array_free(matches, TRUE);
    return found;
}

struct Pending {
    AccessibleRef node;
    int depth = 0;
};

// GTK 4 lays a widget's children out inside it, and keeps what is hidden (the other pages of a
// stack, closed info bars) visible but of no size: nothing in it can have the focus.
bool holdsNothingShown(const TreeWalk& walk, AtspiAccessible* node) {
    if (!walk.windowRelative()) {
        return false;
    }
    const auto extents = extentsOf(node);
    return extents && (extents->size.width == 0 || extents->size.height == 0);
}

AccessibleRef focusedByWalk(AtspiAccessible* window) {
    // GTK 4 marks what is on the screen visible, never showing, its focused text view included.
    const TreeWalk walk(window);
    std::vector<Pending> pending{{AccessibleRef::retain(window), 0}};
    const auto deadline = std::chrono::steady_clock::now() + maximumWalk;
    for (int visited = 0;
         !pending.empty() && visited < maximumNodes && std::chrono::steady_clock::now() < deadline;
         ++visited) {
        auto [node, depth] = std::move(pending.back());
        pending.pop_back();
        const auto states = stateSetOf(node.get());
        if (!states) {
            continue;
        }
        if (atspi_state_set_contains(states.get(), ATSPI_STATE_FOCUSED)) {
            return std::move(node);
        }
        const bool isWindow = depth == 0;
        // A container that manages its descendants makes them up on request, as many as it
        // holds rows or cells; the focus among them is its own.
        if ((!isWindow && !walk.isShownIn(states.get())) ||
            atspi_state_set_contains(states.get(), ATSPI_STATE_MANAGES_DESCENDANTS) ||
            depth >= maximumDepth || (!isWindow && holdsNothingShown(walk, node.get()))) {
            continue;
        }
        auto children = childrenOf(node.get()).value_or(std::vector<AccessibleRef>{});
        // Reversed, so that the first child comes off the stack first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back({std::move(*child), depth + 1});
        }
    }
    return {};
}

// In the active window, or where none is, any showing one.
AccessibleRef searchedFocusedElementOf(AtspiAccessible* application) {
    if (const auto active = activeWindowOf(application)) {
        return focusedElementIn(active.get());
    }
    for (const auto& window : childrenOf(application).value_or(std::vector<AccessibleRef>{})) {
        if (!hasState(window.get(), ATSPI_STATE_SHOWING).value_or(false)) {
            continue;
        }
        if (auto found = focusedElementIn(window.get())) {
            return found;
        }
    }
    return {};
}

} // namespace

AccessibleRef focusedElementIn(AtspiAccessible* window) {
    bool answered = false;
    auto found = focusedByCollection(window, answered);
    return answered ? found : focusedByWalk(window);
}

AccessibleRef focusedElementOf(AtspiAccessible* application) {
    // Told by the bus's focus events where one came: no walk.
    if (auto recent = lastFocusedElement(); recent && belongsTo(recent.get(), application)) {
        return recent;
    }
    const char* busName = busNameOf(application);
    if (busName == nullptr) {
        return searchedFocusedElementOf(application);
    }
    const auto known = foundBefore().find(busName);
    if (known != foundBefore().end() &&
        hasState(known->second.get(), ATSPI_STATE_FOCUSED).value_or(false)) {
        return known->second;
    }
    auto found = searchedFocusedElementOf(application);
    if (found) {
        foundBefore()[busName] = found;
        return found;
    }
    foundBefore().erase(busName);
    return {};
}

AccessibleRef focusedOrLastFocusedElementOf(AtspiAccessible* application) {
    if (auto focused = focusedElementOf(application)) {
        return focused;
    }
    // GTK 3 takes the focused state away while another window (one of Velquin's) is active: the
    // element that lost it last still holds the caret.
    auto lost = elementThatLostFocusLast();
    return lost && belongsTo(lost.get(), application) ? lost : AccessibleRef();
}

} // namespace velquin
