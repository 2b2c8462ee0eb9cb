#include "backends/linux/qt/ApplicationUnits.h"

#include <cmath>
#include <limits>
#include <optional>

namespace velquin {
namespace {

// The two sides' factors differ by rounding only; a window manager's title bar changes one.
constexpr double sideMismatchAllowed = 0.015;
// Toolkits round their scaled positions to whole units.
constexpr double cornerMismatchAllowed = 2;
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
    const double widthFactor = device.size.width / reported.size.width;
    const double heightFactor = device.size.height / reported.size.height;
    const double sideMismatch = std::abs(widthFactor - heightFactor) / widthFactor;
    if (sideMismatch > sideMismatchAllowed) {
        return std::nullopt;
    }
    // The longer side gives the finer factor.
    const double scale = device.size.width >= device.size.height ? widthFactor : heightFactor;
    double cornerMismatch = std::numeric_limits<double>::infinity();
    for (const Point corner : corners) {
        const Point expected{corner.x + (device.origin.x - corner.x) / scale,
                             corner.y + (device.origin.y - corner.y) / scale};
        cornerMismatch = std::min(cornerMismatch, std::hypot(expected.x - reported.origin.x,
                                                             expected.y - reported.origin.y));
    }
    if (cornerMismatch > cornerMismatchAllowed) {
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
