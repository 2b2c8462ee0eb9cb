#pragma once

#include <optional>
#include <string>

namespace velquin {

// Why the X11 display `displayName` (DISPLAY's value, null when unset) cannot be used: "DISPLAY
// is not set" or "cannot open display :5"; empty when a connection to it opens. Asked before any
// toolkit looks for a display, so that a session without X11 gets a sentence instead of an abort.
std::optional<std::string> x11DisplayProblem(const char* displayName);

} // namespace velquin
