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

// Whether the window with the keyboard focus is an X client's that lies in front at `point`
// (the root's coordinates): over X clients' windows X follows the pointer and knows what lies
// there. With the compositor's scene, its active window is an X client's holding the point;
// without, X's focused client is the topmost of X's windows there.
bool focusedXClientHolds(const AtspiWindowSources& sources,
                         const std::optional<CompositorScene>& scene, int ownPid, Point point);

// X's pointer on the root window; none without X.
std::optional<Point> xPointer(const XcbConnection& x11);

} // namespace velquin
