#include "backends/linux/ui/PopoverPlacement.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

const QRect screen(0, 0, 1024, 768);
const QSize popover(200, 60);

// The product's positioning rectangle: 100 x 100 above and right of the pointer.
QRect anchorAtPointer(QPoint pointer) {
    return QRect(pointer.x(), pointer.y() - 100, 100, 100);
}

TEST(PopoverPlacement, HangsBelowTheMiddleOfTheBottomEdgeWhereThereIsRoom) {
    const auto placement =
        placePopover(anchorAtPointer({400, 300}), RectEdge::MinY, popover, screen);
    EXPECT_EQ(placement.arrowSide, ArrowSide::Top);
    EXPECT_EQ(placement.arrowTip, QPoint(450, 300));
    EXPECT_EQ(placement.frame, QRect(350, 300, 200, 60));
}

TEST(PopoverPlacement, TakesAnotherEdgeOrStaysOnScreenWhereThereIsNoRoom) {
    const struct {
        const char* name;
        QPoint pointer;
        ArrowSide side;
        QPoint tip;
        QRect frame;
    } cases[] = {
        {"near the bottom: above the top edge",
         {400, 740},
         ArrowSide::Bottom,
         {450, 640},
         {350, 580, 200, 60}},
        {"near the right: kept on screen, arrow still at the tip",
         {1000, 300},
         ArrowSide::Top,
         {1050, 300},
         {824, 300, 200, 60}},
        {"near the left", {-40, 300}, ArrowSide::Top, {10, 300}, {0, 300, 200, 60}},
    };
    for (const auto& c : cases) {
        const auto placement =
            placePopover(anchorAtPointer(c.pointer), RectEdge::MinY, popover, screen);
        EXPECT_EQ(placement.arrowSide, c.side) << c.name;
        EXPECT_EQ(placement.arrowTip, c.tip) << c.name;
        EXPECT_EQ(placement.frame, c.frame) << c.name;
    }
}

TEST(PopoverPlacement, KeepsThePreferredEdgeWhenNeitherFits) {
    const auto placement =
        placePopover(anchorAtPointer({400, 300}), RectEdge::MinY, QSize(200, 500), screen);
    EXPECT_EQ(placement.arrowSide, ArrowSide::Top);
    EXPECT_EQ(placement.frame.top(), 300);
}

TEST(PopoverPlacement, SideEdgesPointAtTheMiddleOfTheirEdge) {
    const QRect anchor(400, 200, 100, 100);
    const auto right = placePopover(anchor, RectEdge::MaxX, popover, screen);
    EXPECT_EQ(right.arrowSide, ArrowSide::Left);
    EXPECT_EQ(right.frame, QRect(500, 220, 200, 60));
    const auto left = placePopover(anchor, RectEdge::MinX, popover, screen);
    EXPECT_EQ(left.arrowSide, ArrowSide::Right);
    EXPECT_EQ(left.frame, QRect(200, 220, 200, 60));
}

} // namespace
} // namespace velquin
