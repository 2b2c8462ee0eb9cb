#pragma once

#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/qt/ApplicationUnits.h"
#include "backends/linux/x11/WindowPlacement.h"

namespace velquin {

// The units `application` counts in, measured on its window under the pointer, and remembered
// for its process: the element found there asks for its characters in the same units.
ApplicationUnits measureApplicationUnits(AtspiAccessible* application,
                                         const WindowPlacement& window, int pid);

// For a window whose place on the screen the compositor told (a Wayland session's).
void rememberApplicationUnits(int pid, const ApplicationUnits& units);

// The units measured last for the process; device pixels when none were.
ApplicationUnits rememberedApplicationUnits(int pid);

} // namespace velquin
