#include "backends/linux/atspi/AtspiHitTest.h"

#include "backends/linux/atspi/AtspiPopups.h"
#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "backends/linux/atspi/WindowRelativeOrigins.h"

#include <limits>

namespace velquin {
namespace {

// No real tree is this deep; the bounds keep a cyclic or huge one from holding up the capture.
constexpr int maximumDepth = 64;
constexpr int maximumTransparentDepth = 4;
constexpr std::size_t maximumWindows = 64;
// A Qt text view's viewport lies right below the text.
constexpr int textAncestorDistance = 3;

// A child at the point found by looking at the children one by one, later ones first as they
// are drawn on top. Children with bad extents, or none (GTK 4's stack pages have no Component),
// are transparent: their own children count. So are notebook page tabs away from the point: the
// tab holds its page, which lies elsewhere.
AccessibleRef scanChildren(TreeWalk& walk, AtspiAccessible* parent, Point point,
                           int transparentDepth) {
    auto children = walk.children(parent);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!walk.visit()) {
            return {};
        }
        if (!walk.isShown(child->get())) {
            continue;
        }
        const auto extents = extentsOf(child->get());
        // GTK 4 lays a widget's children out inside it: one of no size (a hidden stack page's
        // content, a closed info bar) holds nothing on the screen.
        if (walk.windowRelative() && extents &&
            (extents->size.width == 0 || extents->size.height == 0)) {
            continue;
        }
        const bool bad = !extents || hasBadExtents(*extents);
        if (!bad && holds(*extents, point)) {
            return std::move(*child);
        }
        if ((bad || roleOf(child->get()) == ATSPI_ROLE_PAGE_TAB) &&
            transparentDepth < maximumTransparentDepth) {
            if (auto inside = scanChildren(walk, child->get(), point, transparentDepth + 1)) {
                return inside;
            }
        }
    }
    return {};
}

// GTK answers a point on a notebook's tab with the tab's page, which lies elsewhere or, when
// hidden, nowhere.
bool mayHold(const TreeWalk& walk, AtspiAccessible* accessible, Point point) {
    const auto extents = extentsOf(accessible);
    return extents && (hasBadExtents(*extents) ? walk.isShown(accessible) : holds(*extents, point));
}

AccessibleRef descend(TreeWalk& walk, AccessibleRef current, Point point) {
    for (int depth = 0; current && depth < maximumDepth && walk.visit(); ++depth) {
        // GTK 3 answers one level per request; GTK 4 answers none.
        auto next =
            walk.answersAtPoint() ? accessibleAtPoint(current.get(), point) : AccessibleRef();
        if (!next || next == current || !mayHold(walk, next.get(), point)) {
            next = scanChildren(walk, current.get(), point, 0);
        }
        if (!next) {
            break;
        }
        current = std::move(next);
    }
    return current;
}

// Qt's text views: the deepest element is the viewport, which has neither text nor name; the
// text is the view around it.
AccessibleRef withTextAround(AccessibleRef found, Point point) {
    if (hasTextInterface(found.get()) || !nameOf(found.get()).value_or("").empty()) {
        return found;
    }
    auto ancestor = parentOf(found.get());
    for (int distance = 0; ancestor && distance < textAncestorDistance; ++distance) {
        const auto role = roleOf(ancestor.get());
        if (!role || *role == ATSPI_ROLE_FRAME || *role == ATSPI_ROLE_APPLICATION) {
            break;
        }
        const auto extents = extentsOf(ancestor.get());
        if (hasTextInterface(ancestor.get()) && extents && holds(*extents, point)) {
            return ancestor;
        }
        ancestor = parentOf(ancestor.get());
    }
    return found;
}

struct ChosenWindow {
    AccessibleRef window;
    // Added to the screen point to give the application's coordinates.
    Point shift;
};

ChosenWindow windowAt(TreeWalk& walk, AtspiAccessible* application, Point point,
                      const WindowPlacement& placement) {
    ChosenWindow best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (auto& window : childrenUpTo(application, maximumWindows)) {
        auto extents = extentsOf(window.get());
        if (!extents || !walk.isShown(window.get())) {
            continue;
        }
        Point shift;
        if (walk.windowRelative()) {
            const auto origin =
                windowRelativeOrigin(placement.clientArea, extents->size, placement.insets);
            shift = {extents->origin.x - origin.x, extents->origin.y - origin.y};
            extents->origin = origin;
        }
        if (!holds(*extents, point)) {
            continue;
        }
        if (const double d = windowDistance(*extents, placement.clientArea); d < bestDistance) {
            bestDistance = d;
            best = {std::move(window), shift};
        }
    }
    return best;
}

} // namespace

AccessibleRef elementAtPoint(AtspiAccessible* application, Point point,
                             const WindowPlacement& window) {
    TreeWalk walk(application);
    // An open menu is a pop-up window of its own, which may reach past the window it belongs to.
    if (window.popup && !walk.windowRelative()) {
        if (auto entry = openMenuEntryAt(walk, application, point)) {
            return withTextAround(descend(walk, std::move(entry), point), point);
        }
    }
    auto chosen = windowAt(walk, application, point, window);
    if (!chosen.window) {
        return {};
    }
    if (walk.windowRelative()) {
        rememberWindowShift(chosen.window.get(), chosen.shift);
    }
    const Point local{point.x + chosen.shift.x, point.y + chosen.shift.y};
    return elementAtPointInWindow(walk, std::move(chosen.window), local);
}

AccessibleRef elementAtPointInWindow(TreeWalk& walk, AccessibleRef window, Point point) {
    auto start = popoverAt(walk, window.get(), point);
    auto found = descend(walk, start ? std::move(start) : std::move(window), point);
    return found ? withTextAround(std::move(found), point) : found;
}

} // namespace velquin
