#pragma once

#include "backends/linux/qt/ApplicationUnits.h"
#include "backends/linux/wayland/CompositorWindows.h"
#include "platform/ports/Geometry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace velquin {

// A top-level window of an application as the application reports it over the bus: in a Wayland
// session its extents are relative to the window itself, so only its size and state say which
// window of the compositor's it is.
struct ReportedWindow {
    Size size;
    bool active = false;
};

// Which of the application's windows is the compositor's `window`, and how many compositor
// pixels make one of the application's: the one whose size is the window's frame or buffer
// (scaled alike, within a few units of rounding), the one whose active state agrees when sizes
// tie. None when no size fits, unless the application shows one window only.
struct WindowMatch {
    std::size_t index = 0;
    double scale = 1;
};
std::optional<WindowMatch> matchingWindow(const std::vector<ReportedWindow>& reported,
                                          const CompositorWindow& window);

// Where a toolkit counts its window-relative positions from: GTK 3 and Qt from the top left of
// their whole surface (the shadow a GTK 3 window draws included), GTK 4 from its frame's.
enum class WindowOrigin { buffer, frame };

// The map from the compositor's coordinates to those of the application showing `window`,
// whose matching window reports `reportedSize`. Where a source could tell the frame only (buffer
// equal to it, sway's) while the application reports more, the shadow lies around its contents:
// `contentTopLeft` tells where they start in the window (the top left of its children), else the
// shadow is taken as even all round; where it reports less, it draws its own title bar above
// and borders as wide as the side ones below (Qt 5 under mutter).
ApplicationUnits nativeWindowUnits(const CompositorWindow& window, Size reportedSize,
                                   const WindowMatch& match, WindowOrigin origin,
                                   const std::function<std::optional<Point>()>& contentTopLeft);

} // namespace velquin
