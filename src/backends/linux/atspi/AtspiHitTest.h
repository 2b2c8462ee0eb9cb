#pragma once

#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "backends/linux/atspi/HitTestGeometry.h"

namespace velquin {

// The deepest element of `application` at `point`, in the window of the application that holds
// it and lies nearest to `window` (the X window found there); null when none holds it. Open
// pop-overs and menus are searched before the window below them; an element with no text of its
// own (a Qt text view's viewport) gives way to the text around it. Every walk is bounded.
AccessibleRef elementAtPoint(AtspiAccessible* application, Point point,
                             const WindowPlacement& window);

// The deepest element at `point` inside `window`, a top-level window already chosen, the point
// in the coordinates the application reports that window's elements in.
AccessibleRef elementAtPointInWindow(TreeWalk& walk, AccessibleRef window, Point point);

} // namespace velquin
