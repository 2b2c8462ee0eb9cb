#include "backends/linux/atspi/AtspiApplicationUnits.h"

#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "backends/linux/qt/ScreenCoordinates.h"

#include <map>

namespace velquin {
namespace {

// As many windows as the hit test looks at.
constexpr std::size_t maximumWindows = 64;

std::map<int, ApplicationUnits>& unitsByProcess() {
    static std::map<int, ApplicationUnits> units;
    return units;
}

std::vector<Point> monitorCorners() {
    std::vector<Point> corners;
    for (const ScaledScreen& screen : scaledScreens()) {
        corners.push_back(screen.geometry.origin);
    }
    return corners;
}

} // namespace

ApplicationUnits measureApplicationUnits(AtspiAccessible* application,
                                         const WindowPlacement& window, int pid) {
    std::vector<Rect> reported;
    for (const auto& child : childrenUpTo(application, maximumWindows)) {
        if (const auto extents = extentsOf(child.get())) {
            reported.push_back(*extents);
        }
    }
    const ApplicationUnits units = measuredApplicationUnits(reported, window, monitorCorners());
    if (units == ApplicationUnits{}) {
        unitsByProcess().erase(pid);
    } else {
        unitsByProcess()[pid] = units;
    }
    return units;
}

void rememberApplicationUnits(int pid, const ApplicationUnits& units) {
    unitsByProcess()[pid] = units;
}

ApplicationUnits rememberedApplicationUnits(int pid) {
    const auto found = unitsByProcess().find(pid);
    return found != unitsByProcess().end() ? found->second : ApplicationUnits{};
}

} // namespace velquin
