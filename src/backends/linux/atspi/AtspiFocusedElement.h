#pragma once

#include "backends/linux/atspi/AtspiQueries.h"

namespace velquin {

// The element with the keyboard focus inside `window`; null when none is found.
AccessibleRef focusedElementIn(AtspiAccessible* window);

// The element with the keyboard focus in the application's active window, else in whichever of
// its windows holds one (an application may never call a window active without a window
// manager); null when none is found.
AccessibleRef focusedElementOf(AtspiAccessible* application);

// The same, or where none says it has the focus, the element of the application that lost it
// last: while one of Velquin's windows is active, the caret is still there.
AccessibleRef focusedOrLastFocusedElementOf(AtspiAccessible* application);

} // namespace velquin
