#include "backends/linux/atspi/AtspiPopups.h"

#include "backends/linux/atspi/HitTestGeometry.h"

#include <deque>
#include <utility>

namespace velquin {
namespace {

constexpr std::size_t maximumWindows = 16;
// GTK puts the menu bar three levels below the window, Qt right below it.
constexpr int menuBarSearchDepth = 3;
constexpr int menuBarSearchNodes = 24;
constexpr int maximumMenuDepth = 8;

bool isMenuRole(AtspiRole role) {
    return role == ATSPI_ROLE_MENU || role == ATSPI_ROLE_MENU_ITEM ||
           role == ATSPI_ROLE_CHECK_MENU_ITEM || role == ATSPI_ROLE_RADIO_MENU_ITEM ||
           role == ATSPI_ROLE_POPUP_MENU;
}

bool holdsPoint(AtspiAccessible* accessible, Point point) {
    const auto extents = extentsOf(accessible);
    return extents && !hasBadExtents(*extents) && holds(*extents, point);
}

AccessibleRef menuBarIn(TreeWalk& walk, AtspiAccessible* window) {
    std::deque<std::pair<AccessibleRef, int>> pending;
    pending.emplace_back(AccessibleRef::retain(window), 0);
    for (int visited = 0; !pending.empty() && visited < menuBarSearchNodes && walk.visit();
         ++visited) {
        auto [node, depth] = std::move(pending.front());
        pending.pop_front();
        const auto role = roleOf(node.get());
        if (role == ATSPI_ROLE_MENU_BAR) {
            return node;
        }
        if (!role || depth == menuBarSearchDepth || isMenuRole(*role)) {
            continue;
        }
        for (auto& child : walk.children(node.get())) {
            pending.emplace_back(std::move(child), depth + 1);
        }
    }
    return {};
}

// GTK 3 marks the open menu of a bar, and an open submenu's item, selected; a Qt menu item's
// pop-up menu is showing only while open.
bool isOpen(AtspiStateSet* states) {
    return atspi_state_set_contains(states, ATSPI_STATE_SELECTABLE) == FALSE ||
           atspi_state_set_contains(states, ATSPI_STATE_SELECTED) != FALSE;
}

AccessibleRef deepestEntryAt(TreeWalk& walk, AtspiAccessible* menu, Point point, int depth) {
    AccessibleRef holding;
    for (auto& entry : walk.children(menu)) {
        if (!walk.visit()) {
            break;
        }
        const auto states = stateSetOf(entry.get());
        if (!states || !walk.isShownIn(states.get())) {
            continue;
        }
        const auto role = roleOf(entry.get());
        if (!role || !isMenuRole(*role)) {
            continue;
        }
        if (depth < maximumMenuDepth && isOpen(states.get())) {
            if (auto deeper = deepestEntryAt(walk, entry.get(), point, depth + 1)) {
                return deeper;
            }
        }
        // The bar's own items are no open menu: the window's search finds them.
        if (depth > 0 && !holding && *role != ATSPI_ROLE_POPUP_MENU &&
            holdsPoint(entry.get(), point)) {
            holding = std::move(entry);
        }
    }
    return holding;
}

} // namespace

AccessibleRef popoverAt(TreeWalk& walk, AtspiAccessible* window, Point point) {
    auto children = walk.children(window);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!walk.visit()) {
            break;
        }
        if (walk.isShown(child->get()) && holdsPoint(child->get(), point)) {
            const auto parent = parentOf(child->get());
            if (parent && parent.get() != window) {
                return std::move(*child);
            }
        }
    }
    return {};
}

AccessibleRef openMenuEntryAt(TreeWalk& walk, AtspiAccessible* application, Point point) {
    for (const auto& window : childrenUpTo(application, maximumWindows)) {
        if (!walk.isShown(window.get())) {
            continue;
        }
        if (const auto menuBar = menuBarIn(walk, window.get())) {
            if (auto entry = deepestEntryAt(walk, menuBar.get(), point, 0)) {
                return entry;
            }
        }
    }
    return {};
}

} // namespace velquin
