#pragma once

#include "platform/ports/Geometry.h"

#include <functional>
#include <optional>

namespace velquin {

// The offset of the character at `point` among `count` characters laid out in reading order
// (rows from the top, left to right in each), found from their extents alone with a binary
// search, for a toolkit that answers no offset at a point (GTK 4). A point right of a row's end
// is over the row's last character, as the toolkits that do answer tell it; a point on no row,
// or whose extents cannot be read, is over none.
std::optional<int>
characterAtPoint(int count, const std::function<std::optional<Rect>(int)>& extentsOf, Point point);

// The same for a toolkit that answers offset 0 at every point and gives its characters' extents
// no height (KTextEditor): a row is as high as the distance from its top to the next row's (a
// row alone about twice a letter's width), every character off the screen lies at one spot with
// no size, so the characters on the screen are found first, from `likelyShown` (the caret) or
// else from samples across the text; and the extents lie right of where the characters are drawn
// by a margin, found from the first row's first character, drawn at `rowStart`.
std::optional<int>
characterAtPointOnRowTops(int count, const std::function<std::optional<Rect>(int)>& extentsOf,
                          Point point, std::optional<int> likelyShown, double rowStart);

} // namespace velquin
