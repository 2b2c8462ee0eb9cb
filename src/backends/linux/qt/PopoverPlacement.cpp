#include "backends/linux/qt/PopoverPlacement.h"

#include <algorithm>
#include <array>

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

// The preferred edge, its opposite, then the two edges across: right before left, below before
// above.
std::array<RectEdge, 4> edgesInTurn(RectEdge preferred) {
    if (preferred == RectEdge::MinX || preferred == RectEdge::MaxX) {
        return {preferred, opposite(preferred), RectEdge::MinY, RectEdge::MaxY};
    }
    return {preferred, opposite(preferred), RectEdge::MaxX, RectEdge::MinX};
}

const ScreenArea& screenHolding(QPoint point, const std::vector<ScreenArea>& screens) {
    const auto holding =
        std::find_if(screens.begin(), screens.end(),
                     [point](const ScreenArea& screen) { return screen.geometry.contains(point); });
    return holding != screens.end() ? *holding : screens.front();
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
    for (const RectEdge edge : edgesInTurn(preferredEdge)) {
        const PopoverPlacement placement = placeAt(anchor, edge, size, screen);
        if (screen.contains(placement.frame)) {
            return placement;
        }
    }
    PopoverPlacement moved = placeAt(anchor, preferredEdge, size, screen);
    moved.frame.moveTo(
        keptInside(moved.frame.left(), size.width(), screen.left(), screen.left() + screen.width()),
        keptInside(moved.frame.top(), size.height(), screen.top(), screen.top() + screen.height()));
    return moved;
}

std::optional<QRect> availableAreaAt(QPoint point, const std::vector<ScreenArea>& screens) {
    if (screens.empty()) {
        return std::nullopt;
    }
    return screenHolding(point, screens).available;
}

PopoverPlacement placePopoverOnScreens(const QRect& anchor, QPoint anchorPoint,
                                       RectEdge preferredEdge, QSize size,
                                       const std::vector<ScreenArea>& screens) {
    if (screens.empty()) {
        return placePopover(anchor, preferredEdge, size, anchor);
    }
    const ScreenArea& screen = screenHolding(anchorPoint, screens);
    const QRect onScreen = anchor.intersected(screen.geometry);
    return placePopover(onScreen.isEmpty() ? anchor : onScreen, preferredEdge, size,
                        screen.available);
}

} // namespace velquin
