#pragma once

#include "backends/linux/atspi/AtspiQueries.h"

namespace velquin {

// Follows the accessibility bus's focus events for this process's life, so that the element
// with the keyboard focus is known without X11 and without walking a tree. Starts listening on
// the bus joined now, again after the bus was joined anew; nothing when it is not joined. Events
// of `ownPid` are ignored. Main thread; events arrive while the event loop runs.
void followKeyboardFocus(int ownPid);

// The element that took the keyboard focus last, while it still says it has it (one request to
// its application); null when none did or it has lost it since.
AccessibleRef lastFocusedElement();

// The element of another process that lost the keyboard focus last, whatever has it now; null
// when none did.
AccessibleRef elementThatLostFocusLast();

// Whether `accessible` belongs to `application` (told locally, by its bus name).
bool belongsTo(AtspiAccessible* accessible, AtspiAccessible* application);

} // namespace velquin
