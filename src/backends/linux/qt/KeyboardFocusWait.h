#pragma once

#include <string>

namespace velquin {

// Runs the Qt event loop until process `pid` has the keyboard focus on the display (see
// keyboardFocusIsWith), or until `timeoutSeconds` have passed; returns whether it has it. Returns
// at once when it has it already, and true at once when the window manager lists no window of
// `pid`: X cannot tell the focus of a process that shows none there (a Wayland compositor's
// native client), which the caller learns otherwise. Woken by the X events that come with a focus
// change, on an X connection of its own for the wait; without a Qt application it only looks once.
// `displayName` empty: the one DISPLAY names. Main thread.
bool waitForKeyboardFocus(const std::string& displayName, int pid, double timeoutSeconds);

} // namespace velquin
