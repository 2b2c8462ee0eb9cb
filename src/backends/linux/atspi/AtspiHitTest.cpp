#include "AtspiHitTest.h"

#include <cmath>
#include <limits>

namespace velquin {
namespace {

// No real tree is this deep; the bounds keep a cyclic or huge one from holding up the capture.
constexpr int maximumDepth = 64;
constexpr int maximumTransparentDepth = 4;

bool holds(const Rect& extents, Point point) {
    return point.x >= extents.origin.x && point.y >= extents.origin.y &&
           point.x < extents.origin.x + extents.size.width &&
           point.y < extents.origin.y + extents.size.height;
}

double distance(const Rect& a, const Rect& b) {
    return std::abs(a.origin.x - b.origin.x) + std::abs(a.origin.y - b.origin.y) +
           std::abs(a.size.width - b.size.width) + std::abs(a.size.height - b.size.height);
}

bool isShowing(AtspiAccessible* accessible) {
    return hasState(accessible, ATSPI_STATE_SHOWING).value_or(false);
}

// A child at the point found by looking at the children one by one, later ones first as they
// are drawn on top; children with bad extents are transparent: their own children count.
AccessibleRef scanChildren(AtspiAccessible* parent, Point point, int transparentDepth) {
    auto children = childrenOf(parent);
    if (!children) {
        return {};
    }
    for (auto child = children->rbegin(); child != children->rend(); ++child) {
        if (!isShowing(child->get())) {
            continue;
        }
        const auto extents = extentsOf(child->get());
        if (!extents) {
            continue;
        }
        if (hasBadExtents(*extents)) {
            if (transparentDepth < maximumTransparentDepth) {
                if (auto inside = scanChildren(child->get(), point, transparentDepth + 1)) {
                    return inside;
                }
            }
        } else if (holds(*extents, point)) {
            return std::move(*child);
        }
    }
    return {};
}

AccessibleRef windowAt(AtspiAccessible* application, Point point, const Rect& windowFrame) {
    AccessibleRef best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (auto& window : childrenOf(application).value_or(std::vector<AccessibleRef>{})) {
        const auto extents = extentsOf(window.get());
        if (!extents || !holds(*extents, point) || !isShowing(window.get())) {
            continue;
        }
        if (const double d = distance(*extents, windowFrame); d < bestDistance) {
            bestDistance = d;
            best = std::move(window);
        }
    }
    return best;
}

} // namespace

bool hasBadExtents(const Rect& extents) {
    constexpr double smallest = std::numeric_limits<int>::min();
    return extents.size.width <= 0 || extents.size.height <= 0 || extents.origin.x == smallest ||
           extents.origin.y == smallest;
}

AccessibleRef elementAtPoint(AtspiAccessible* application, Point point, const Rect& windowFrame) {
    auto current = windowAt(application, point, windowFrame);
    for (int depth = 0; current && depth < maximumDepth; ++depth) {
        // GTK answers one level per request.
        auto next = accessibleAtPoint(current.get(), point);
        if (!next || next == current) {
            next = scanChildren(current.get(), point, 0);
        }
        if (!next) {
            break;
        }
        current = std::move(next);
    }
    return current;
}

} // namespace velquin
