#include "backends/linux/atspi/HitTestGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velquin {

bool holds(const Rect& extents, Point point) {
    return point.x >= extents.origin.x && point.y >= extents.origin.y &&
           point.x < extents.origin.x + extents.size.width &&
           point.y < extents.origin.y + extents.size.height;
}

bool hasBadExtents(const Rect& extents) {
    constexpr double smallest = std::numeric_limits<int>::min();
    return extents.size.width <= 0 || extents.size.height <= 0 || extents.origin.x == smallest ||
           extents.origin.y == smallest;
}

double windowDistance(const Rect& a, const Rect& b) {
    return std::abs(a.origin.x - b.origin.x) + std::abs(a.origin.y - b.origin.y) +
           std::abs(a.size.width - b.size.width) + std::abs(a.size.height - b.size.height);
}

Point windowRelativeOrigin(const Rect& clientArea, const Size& windowSize,
                           const std::optional<FrameInsets>& insets) {
    if (insets) {
        return {clientArea.origin.x + insets->left, clientArea.origin.y + insets->top};
    }
    // Without announced insets the toolkit draws the same border all round.
    const double marginX = std::max(0.0, (clientArea.size.width - windowSize.width) / 2);
    const double marginY = std::max(0.0, (clientArea.size.height - windowSize.height) / 2);
    return {clientArea.origin.x + std::floor(marginX), clientArea.origin.y + std::floor(marginY)};
}

} // namespace velquin
