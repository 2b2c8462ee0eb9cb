#pragma once

namespace velquin {

// Runs the Qt event loop until the application of process `pid` on the accessibility bus names
// an element with the keyboard focus, or until `timeoutSeconds` have passed; returns whether it
// does. An application that has just got the focus back says so only once it has handled the
// change, and this process hears of it through the bus's focus events, which wake the wait.
// True at once for a process that is not on the bus, or when this process has not joined the
// bus: there is nothing to wait for. Main thread.
bool waitForFocusedElement(int pid, double timeoutSeconds);

} // namespace velquin
