#pragma once

#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "backends/linux/qt/ApplicationUnits.h"
#include "backends/linux/wayland/CompositorWindows.h"

#include <optional>

namespace velquin {

// The deepest element of `application` (process `pid`) at `point` (the compositor's
// coordinates) in its Wayland window `window`, which the compositor says lies there; null when
// none holds it. Which of the application's windows it is comes from sizes and states alone, as
// a Wayland client knows nothing of where it lies; the map to the application's own coordinates
// is remembered for the process, for its characters to be asked in the same way.
// Which of `application`'s top-level windows the compositor's `window` is, and the map from the
// compositor's coordinates to the application's there; none when no window of it fits.
struct NativeWindow {
    AccessibleRef window;
    ApplicationUnits units;
};
std::optional<NativeWindow> nativeWindowOf(const TreeWalk& walk, AtspiAccessible* application,
                                           const CompositorWindow& window);

AccessibleRef elementInNativeWindow(AtspiAccessible* application, const CompositorWindow& window,
                                    Point point, int pid);

} // namespace velquin
