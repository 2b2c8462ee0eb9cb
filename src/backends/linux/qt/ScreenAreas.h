#pragma once

#include "backends/linux/qt/PopoverPlacement.h"

#include <vector>

namespace velquin {

// The monitors Qt knows now, the main one first.
std::vector<ScreenArea> screenAreas();

} // namespace velquin
