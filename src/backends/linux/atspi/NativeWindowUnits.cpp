#include "backends/linux/atspi/NativeWindowUnits.h"

#include <cmath>
#include <limits>

namespace velquin {
namespace {

// The factors compositors scale outputs by; mutter counts in device pixels, the others in
// logical ones, where the factor is 1.
constexpr double scales[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
// Toolkits round scaled sizes to whole units, on each side.
constexpr double mismatchAllowed = 3;
constexpr double sameMismatch = 0.5;

struct Fit {
    double mismatch = std::numeric_limits<double>::infinity();
    double scale = 1;
};

Fit fitOf(const Size& reported, const CompositorWindow& window) {
    Fit best;
    if (reported.width <= 0 || reported.height <= 0) {
        return best;
    }
    for (const Rect* rect : {&window.frame, &window.buffer}) {
        for (const double scale : scales) {
            const double mismatch = std::abs(rect->size.width / scale - reported.width) +
                                    std::abs(rect->size.height / scale - reported.height);
            if (mismatch < best.mismatch) {
                best = {mismatch, scale};
            }
        }
    }
    return best;
}

} // namespace

std::optional<WindowMatch> matchingWindow(const std::vector<ReportedWindow>& reported,
                                          const CompositorWindow& window) {
    std::optional<WindowMatch> best;
    Fit bestFit;
    bool bestAgrees = false;
    for (std::size_t index = 0; index < reported.size(); ++index) {
        const Fit fit = fitOf(reported[index].size, window);
        if (fit.mismatch > mismatchAllowed) {
            continue;
        }
        const bool agrees = reported[index].active == window.active;
        const bool tie = std::abs(fit.mismatch - bestFit.mismatch) <= sameMismatch;
        if (!best || (tie ? agrees && !bestAgrees : fit.mismatch < bestFit.mismatch)) {
            best = WindowMatch{index, fit.scale};
            bestFit = fit;
            bestAgrees = agrees;
        }
    }
    if (!best && reported.size() == 1) {
        return WindowMatch{0, 1};
    }
    return best;
}

ApplicationUnits nativeWindowUnits(const CompositorWindow& window, Size reportedSize,
                                   const WindowMatch& match, WindowOrigin origin,
                                   const std::function<std::optional<Point>()>& contentTopLeft) {
    const Rect& from = origin == WindowOrigin::frame ? window.frame : window.buffer;
    Point deviceOrigin = from.origin;
    if (origin == WindowOrigin::buffer && window.buffer == window.frame) {
        const double extraWidth = reportedSize.width * match.scale - window.frame.size.width;
        const double extraHeight = reportedSize.height * match.scale - window.frame.size.height;
        if (extraWidth > mismatchAllowed && extraHeight > mismatchAllowed) {
            const auto content = contentTopLeft();
            const Point inset =
                content ? Point{content->x * match.scale, content->y * match.scale}
                        : Point{std::floor(extraWidth / 2), std::floor(extraHeight / 2)};
            deviceOrigin = {window.frame.origin.x - inset.x, window.frame.origin.y - inset.y};
        } else if (extraWidth < -mismatchAllowed / 2 && extraHeight < -mismatchAllowed) {
            // Less than the window: the client draws its own title bar above and even borders
            // round the rest (Qt 5 where the compositor decorates nothing, mutter).
            const double border = std::floor(-extraWidth / 2);
            deviceOrigin = {window.frame.origin.x + border,
                            window.frame.origin.y - extraHeight - border};
        }
    }
    return {match.scale, deviceOrigin, {0, 0}};
}

} // namespace velquin
