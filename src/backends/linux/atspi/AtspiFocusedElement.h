#pragma once

#include "backends/linux/atspi/AtspiQueries.h"

namespace velquin {

// The element with the keyboard focus inside `window`; null when none is found.
AccessibleRef focusedElementIn(AtspiAccessible* window);

// The element with the keyboard focus in the application's active window, else in whichever of
// its windows holds one (an application may never call a window active without a window
// manager); null when none is found.
AccessibleRef focusedElementOf(AtspiAccessible* application);

} // namespace velquin
