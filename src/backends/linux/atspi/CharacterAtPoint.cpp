#include "backends/linux/atspi/CharacterAtPoint.h"

#include <algorithm>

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

// Enough to find a screenful of text among a long document's samples without many reads.
constexpr int samplesAcrossTheText = 64;

bool shown(const Rect& extents) {
    return extents.size.width != 0 || extents.size.height != 0;
}

// The first offset in [low, high) for which `holds` is true, `holds` being false before it and
// true from it on; `high` when it is true nowhere, none when a read fails.
std::optional<int> firstWhere(int low, int high,
                              const std::function<std::optional<bool>(int)>& holds) {
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const auto answer = holds(middle);
        if (!answer) {
            return std::nullopt;
        }
        if (*answer) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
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

std::optional<int>
characterAtPointOnRowTops(int count, const std::function<std::optional<Rect>(int)>& extentsOf,
                          Point point, std::optional<int> likelyShown, double rowStart) {
    const auto isShown = [&](int offset) -> std::optional<bool> {
        const auto extents = extentsOf(offset);
        return extents ? std::optional<bool>(shown(*extents)) : std::nullopt;
    };
    std::optional<int> anchor;
    if (likelyShown && *likelyShown >= 0 && *likelyShown < count &&
        isShown(*likelyShown).value_or(false)) {
        anchor = likelyShown;
    }
    const int stride = std::max(1, count / samplesAcrossTheText);
    for (int offset = 0; !anchor && offset < count; offset += stride) {
        if (isShown(offset).value_or(false)) {
            anchor = offset;
        }
    }
    if (!anchor) {
        return std::nullopt;
    }
    const auto first = firstWhere(0, *anchor, isShown);
    const auto end = firstWhere(*anchor, count, [&](int offset) -> std::optional<bool> {
        const auto answer = isShown(offset);
        return answer ? std::optional<bool>(!*answer) : std::nullopt;
    });
    const auto firstExtents = first ? extentsOf(*first) : std::nullopt;
    if (!end || !firstExtents) {
        return std::nullopt;
    }
    const double firstTop = firstExtents->origin.y;
    const auto secondRow = firstWhere(*first, *end, [&](int offset) -> std::optional<bool> {
        const auto extents = extentsOf(offset);
        return extents ? std::optional<bool>(extents->origin.y > firstTop) : std::nullopt;
    });
    const auto secondExtents =
        secondRow && *secondRow < *end ? extentsOf(*secondRow) : std::nullopt;
    const auto anchorExtents = extentsOf(*anchor);
    if (!anchorExtents) {
        return std::nullopt;
    }
    // A row alone tells no height: a line of text is about twice as high as a letter is wide.
    const double rowHeight =
        secondExtents ? secondExtents->origin.y - firstTop
                      : 2 * std::max(firstExtents->size.width, anchorExtents->size.width);
    const double margin = firstExtents->origin.x - rowStart;
    const auto found = characterAtPoint(
        *end - *first,
        [&](int offset) -> std::optional<Rect> {
            auto extents = extentsOf(*first + offset);
            if (extents) {
                // A line feed reaches back over its row with a negative width.
                extents->origin.x -= margin;
                extents->size = {std::max(0.0, extents->size.width), rowHeight};
            }
            return extents;
        },
        point);
    return found ? std::optional<int>(*first + *found) : std::nullopt;
}

} // namespace velquin
