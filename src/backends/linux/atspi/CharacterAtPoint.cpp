#include "backends/linux/atspi/CharacterAtPoint.h"

namespace velquin {
namespace {

bool rowHolds(const Rect& extents, Point point) {
    return point.y >= extents.origin.y && point.y < extents.origin.y + extents.size.height;
}

// Whether the character lies wholly before the point in reading order.
bool before(const Rect& extents, Point point) {
    if (point.y >= extents.origin.y + extents.size.height) {
        return true;
    }
    return rowHolds(extents, point) && point.x >= extents.origin.x + extents.size.width;
}

} // namespace

std::optional<int>
characterAtPoint(int count, const std::function<std::optional<Rect>(int)>& extentsOf, Point point) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const auto extents = extentsOf(middle);
        if (!extents) {
            return std::nullopt;
        }
        if (before(*extents, point)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // `low` is the first character not before the point: the one under it, or the first of a
    // later row when the point lies right of its own row's end.
    for (const int offset : {low, low - 1}) {
        if (offset < 0 || offset >= count) {
            continue;
        }
        const auto extents = extentsOf(offset);
        if (extents && rowHolds(*extents, point) && point.x >= extents->origin.x) {
            return offset;
        }
    }
    return std::nullopt;
}

} // namespace velquin
