#include "capture/ScreenPointConversion.h"

#include <algorithm>

namespace velquin {
namespace {

bool holds(const Rect& frame, Point point) {
    return point.x >= frame.origin.x && point.x < frame.origin.x + frame.size.width &&
           point.y >= frame.origin.y && point.y < frame.origin.y + frame.size.height;
}

} // namespace

Point flippedScreenPoint(Point point, const std::vector<Rect>& screenFrames) {
    const bool onAScreen = std::any_of(screenFrames.begin(), screenFrames.end(),
                                       [point](const Rect& frame) { return holds(frame, point); });
    if (!onAScreen) {
        return {};
    }
    // Both spaces share the main screen's corner, so the flip is about the main screen's height
    // whichever screen holds the point: flipping about that screen's own height would miss the
    // pointer on a screen taller or shorter than the main one.
    const Rect& mainScreen = screenFrames.front();
    return {point.x, mainScreen.origin.y + mainScreen.size.height - point.y - 1};
}

} // namespace velquin
