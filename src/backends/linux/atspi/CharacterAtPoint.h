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

} // namespace velquin
