#pragma once

#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiWindowSources.h"
#include "backends/linux/wayland/CompositorWindows.h"

#include <optional>

namespace velquin {

// Where the keyboard focus is: in an X11 session as X11 tells it; in a Wayland one the compositor's
// active window where it tells one (an X client's found through X, as in an X11 session); else the
// element the bus's focus events named last, while it keeps the focus in a window that is active;
// else as X11 tells it, and without X11 the application whose window says it is active. `scene` is
// the compositor's, when it answered.
KeyboardFocus sessionKeyboardFocus(const AtspiWindowSources& sources,
                                   const std::optional<CompositorScene>& scene, int ownPid);

// The compositor's scene, when there is a compositor and it answered.
std::optional<CompositorScene> compositorScene(const AtspiWindowSources& sources);

// The window of `scene` that has the keyboard focus; while one of `ownPid`'s has it, the window
// that had it before, where a scene asked for earlier told it.
const CompositorWindow* activeWindowIn(const CompositorScene& scene, int ownPid);

} // namespace velquin
