#include "backends/linux/qt/ApplicationUnits.h"

#include <cmath>
#include <limits>
#include <optional>

namespace velquin {
namespace {

// Toolkits round their scaled sizes and positions to whole units; a window manager's title bar
// makes its frame taller than its client by more than that.
constexpr double unitsMismatchAllowed = 1.5;
// Nearer to 1 than this is no scaling: a border counted or not.
constexpr double unscaledWithin = 0.03;

bool usable(const Rect& rect) {
    constexpr double smallest = std::numeric_limits<int>::min();
    return rect.size.width > 0 && rect.size.height > 0 && rect.origin.x != smallest &&
           rect.origin.y != smallest;
}

struct Match {
    ApplicationUnits units;
    double mismatch = 0;
};

std::optional<Match> matchOf(const Rect& reported, const Rect& device,
                             const std::vector<Point>& corners) {
    // The longer side gives the finer factor; the other side must agree with it.
    const bool wide = device.size.width >= device.size.height;
    const double scale =
        wide ? device.size.width / reported.size.width : device.size.height / reported.size.height;
    const double sideMismatch = wide ? std::abs(device.size.height / scale - reported.size.height)
                                     : std::abs(device.size.width / scale - reported.size.width);
    if (sideMismatch > unitsMismatchAllowed) {
        return std::nullopt;
    }
    double cornerMismatch = std::numeric_limits<double>::infinity();
    for (const Point corner : corners) {
        const Point expected{corner.x + (device.origin.x - corner.x) / scale,
                             corner.y + (device.origin.y - corner.y) / scale};
        cornerMismatch = std::min(cornerMismatch, std::hypot(expected.x - reported.origin.x,
                                                             expected.y - reported.origin.y));
    }
    if (cornerMismatch > unitsMismatchAllowed) {
        return std::nullopt;
    }
    return Match{{scale, device.origin, reported.origin}, sideMismatch + cornerMismatch};
}

Rect mapped(const Rect& rect, const ApplicationUnits& units) {
    return {applicationPoint(rect.origin, units),
            {rect.size.width / units.scale, rect.size.height / units.scale}};
}

} // namespace

Point applicationPoint(Point device, const ApplicationUnits& units) {
    return {units.unitOrigin.x + (device.x - units.deviceOrigin.x) / units.scale,
            units.unitOrigin.y + (device.y - units.deviceOrigin.y) / units.scale};
}

WindowPlacement applicationPlacement(const WindowPlacement& window, const ApplicationUnits& units) {
    WindowPlacement placement = window;
    placement.frame = mapped(window.frame, units);
    placement.clientArea = mapped(window.clientArea, units);
    if (placement.insets) {
        placement.insets->left /= units.scale;
        placement.insets->right /= units.scale;
        placement.insets->top /= units.scale;
        placement.insets->bottom /= units.scale;
    }
    return placement;
}

ApplicationUnits measuredApplicationUnits(const std::vector<Rect>& reportedWindows,
                                          const WindowPlacement& window,
                                          const std::vector<Point>& monitorCorners) {
    std::vector<Point> corners{{0, 0}};
    corners.insert(corners.end(), monitorCorners.begin(), monitorCorners.end());
    std::optional<Match> best;
    for (const Rect& reported : reportedWindows) {
        if (!usable(reported)) {
            continue;
        }
        for (const Rect& device : {window.clientArea, window.frame}) {
            const auto match = matchOf(reported, device, corners);
            if (match && (!best || match->mismatch < best->mismatch)) {
                best = match;
            }
        }
    }
    if (!best || std::abs(best->units.scale - 1) < unscaledWithin) {
        return {};
    }
    return best->units;
}

} // namespace velquin
