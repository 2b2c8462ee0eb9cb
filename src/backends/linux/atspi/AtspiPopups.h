#pragma once

#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "platform/ports/Geometry.h"

namespace velquin {

// A GTK 3 pop-over (gedit's ☰ menu) of `window` open at the point: such pop-overs are later
// children of the window, parented to the button that opens them, and the window's own at-point
// answer is the content behind them. Null when none is open there.
AccessibleRef popoverAt(TreeWalk& walk, AtspiAccessible* window, Point point);

// The entry of an open menu of the application's menu bars at the point, the deepest open
// submenu first; null when no open menu holds the point. Only the open menus are walked.
AccessibleRef openMenuEntryAt(TreeWalk& walk, AtspiAccessible* application, Point point);

} // namespace velquin
