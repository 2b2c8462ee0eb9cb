#include "backends/linux/atspi/NativeWindowHitTest.h"

#include "backends/linux/atspi/AtspiApplicationUnits.h"
#include "backends/linux/atspi/AtspiHitTest.h"
#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "backends/linux/atspi/HitTestGeometry.h"
#include "backends/linux/atspi/NativeWindowUnits.h"
#include "backends/linux/atspi/WindowRelativeOrigins.h"

#include <algorithm>

namespace velquin {
namespace {

// As many windows as the hit test looks at on X.
constexpr std::size_t maximumWindows = 64;

struct ShownWindows {
    std::vector<AccessibleRef> windows;
    std::vector<ReportedWindow> reported;
};

// A Wayland client's screen extents are its window-relative ones: it does not know where it lies.
// (Qt 5 asked for window coordinates answers wrongly for what lies inside its window.)
ShownWindows shownWindowsOf(const TreeWalk& walk, AtspiAccessible* application) {
    ShownWindows shown;
    for (auto& window : childrenUpTo(application, maximumWindows)) {
        const auto states = stateSetOf(window.get());
        const auto extents =
            states && walk.isShownIn(states.get()) ? extentsOf(window.get()) : std::nullopt;
        if (!extents) {
            continue;
        }
        shown.reported.push_back(
            {extents->size, atspi_state_set_contains(states.get(), ATSPI_STATE_ACTIVE) != FALSE});
        shown.windows.push_back(std::move(window));
    }
    return shown;
}

// Where a window's contents start inside the shadow it draws: the top left of its children's.
std::optional<Point> contentTopLeft(AtspiAccessible* window) {
    std::optional<Point> topLeft;
    for (const auto& child : childrenUpTo(window, maximumWindows)) {
        const auto extents = extentsOf(child.get());
        if (!extents || hasBadExtents(*extents)) {
            continue;
        }
        topLeft = topLeft ? Point{std::min(topLeft->x, extents->origin.x),
                                  std::min(topLeft->y, extents->origin.y)}
                          : extents->origin;
    }
    return topLeft;
}

} // namespace

std::optional<NativeWindow> nativeWindowOf(const TreeWalk& walk, AtspiAccessible* application,
                                           const CompositorWindow& window) {
    auto shown = shownWindowsOf(walk, application);
    const auto match = matchingWindow(shown.reported, window);
    if (!match) {
        return std::nullopt;
    }
    auto& chosen = shown.windows[match->index];
    const auto units =
        nativeWindowUnits(window, shown.reported[match->index].size, *match,
                          walk.windowRelative() ? WindowOrigin::frame : WindowOrigin::buffer,
                          [&] { return contentTopLeft(chosen.get()); });
    return NativeWindow{std::move(chosen), units};
}

AccessibleRef elementInNativeWindow(AtspiAccessible* application, const CompositorWindow& window,
                                    Point point, int pid) {
    TreeWalk walk(application);
    auto found = nativeWindowOf(walk, application, window);
    if (!found) {
        return {};
    }
    rememberApplicationUnits(pid, found->units);
    if (walk.windowRelative()) {
        // The units already lead to the window's own coordinates.
        rememberWindowShift(found->window.get(), {0, 0});
    }
    return elementAtPointInWindow(walk, std::move(found->window),
                                  applicationPoint(point, found->units));
}

} // namespace velquin
