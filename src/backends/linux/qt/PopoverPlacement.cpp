#include "backends/linux/qt/PopoverPlacement.h"

#include <algorithm>

namespace velquin {
namespace {

RectEdge opposite(RectEdge edge) {
    switch (edge) {
    case RectEdge::MinX:
        return RectEdge::MaxX;
    case RectEdge::MaxX:
        return RectEdge::MinX;
    case RectEdge::MinY:
        return RectEdge::MaxY;
    case RectEdge::MaxY:
        return RectEdge::MinY;
    }
    return RectEdge::MinY;
}

// Keeps [start, start + length) inside [low, high) where it can; a popover longer than the
// screen starts at the screen's start.
int keptInside(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

PopoverPlacement placeAt(const QRect& anchor, RectEdge edge, QSize size, const QRect& screen) {
    const int right = anchor.left() + anchor.width();
    const int bottom = anchor.top() + anchor.height();
    const int middleX = anchor.left() + anchor.width() / 2;
    const int middleY = anchor.top() + anchor.height() / 2;
    const int screenRight = screen.left() + screen.width();
    const int screenBottom = screen.top() + screen.height();
    PopoverPlacement placement;
    switch (edge) {
    case RectEdge::MinY:
        placement.arrowSide = ArrowSide::Top;
        placement.arrowTip = {middleX, bottom};
        placement.frame =
            QRect({keptInside(middleX - size.width() / 2, size.width(), screen.left(), screenRight),
                   bottom},
                  size);
        break;
    case RectEdge::MaxY:
        placement.arrowSide = ArrowSide::Bottom;
        placement.arrowTip = {middleX, anchor.top()};
        placement.frame =
            QRect({keptInside(middleX - size.width() / 2, size.width(), screen.left(), screenRight),
                   anchor.top() - size.height()},
                  size);
        break;
    case RectEdge::MinX:
        placement.arrowSide = ArrowSide::Right;
        placement.arrowTip = {anchor.left(), middleY};
        placement.frame = QRect(
            {anchor.left() - size.width(),
             keptInside(middleY - size.height() / 2, size.height(), screen.top(), screenBottom)},
            size);
        break;
    case RectEdge::MaxX:
        placement.arrowSide = ArrowSide::Left;
        placement.arrowTip = {right, middleY};
        placement.frame = QRect({right, keptInside(middleY - size.height() / 2, size.height(),
                                                   screen.top(), screenBottom)},
                                size);
        break;
    }
    return placement;
}

} // namespace

PopoverPlacement placePopover(const QRect& anchor, RectEdge preferredEdge, QSize size,
                              const QRect& screen) {
    const PopoverPlacement preferred = placeAt(anchor, preferredEdge, size, screen);
    if (screen.contains(preferred.frame)) {
        return preferred;
    }
    const PopoverPlacement other = placeAt(anchor, opposite(preferredEdge), size, screen);
    return screen.contains(other.frame) ? other : preferred;
}

PopoverPlacement placePopoverOnScreens(const QRect& anchor, QPoint anchorPoint,
                                       RectEdge preferredEdge, QSize size,
                                       const std::vector<ScreenArea>& screens) {
    if (screens.empty()) {
        return placePopover(anchor, preferredEdge, size, anchor);
    }
    const auto holding =
        std::find_if(screens.begin(), screens.end(), [anchorPoint](const ScreenArea& screen) {
            return screen.geometry.contains(anchorPoint);
        });
    const ScreenArea& screen = holding != screens.end() ? *holding : screens.front();
    const QRect onScreen = anchor.intersected(screen.geometry);
    return placePopover(onScreen.isEmpty() ? anchor : onScreen, preferredEdge, size,
                        screen.available);
}

} // namespace velquin
