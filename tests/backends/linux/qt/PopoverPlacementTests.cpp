#include "backends/linux/qt/PopoverPlacement.h"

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

TEST(PopoverPlacementOnScreens, OpensOnTheMonitorUnderThePointerWithinItsFreeArea) {
    const QRect left(0, 0, 1280, 1024);
    const QRect right(1280, 0, 1280, 1024);
    const QRect top(0, 0, 1280, 1024);
    const QRect bottom(0, 1024, 1280, 1024);
    // A panel along the bottom of the right monitor, the main one.
    const QRect rightAbovePanel(1280, 0, 1280, 994);
    const std::vector<ScreenArea> sideBySide{{right, rightAbovePanel}, {left, left}};
    const std::vector<ScreenArea> stacked{{bottom, bottom}, {top, top}};
    const struct {
        const char* name;
        const std::vector<ScreenArea>& screens;
        QPoint pointer;
        ArrowSide side;
        QPoint tip;
        QRect frame;
    } cases[] = {
        {"near the right edge of the left monitor: kept on it, the arrow on the cut anchor",
         sideBySide,
         {1260, 500},
         ArrowSide::Top,
         {1270, 501},
         {1080, 501, 200, 60}},
        {"near the left edge of the right monitor",
         sideBySide,
         {1285, 500},
         ArrowSide::Top,
         {1335, 501},
         {1280, 501, 200, 60}},
        {"near the top of the lower monitor: below the pointer, on that monitor",
         stacked,
         {600, 1040},
         ArrowSide::Top,
         {650, 1041},
         {550, 1041, 200, 60}},
        {"near the bottom of the upper monitor: above, on that monitor",
         stacked,
         {600, 1000},
         ArrowSide::Bottom,
         {650, 901},
         {550, 841, 200, 60}},
        {"near the panel of the right monitor: above, clear of the panel",
         sideBySide,
         {2000, 960},
         ArrowSide::Bottom,
         {2050, 861},
         {1950, 801, 200, 60}},
        {"on no monitor: on the main one",
         {{right, right}},
         {100, 500},
         ArrowSide::Top,
         {150, 501},
         {1280, 501, 200, 60}},
    };
    for (const auto& c : cases) {
        // The anchor's bottom-left pixel is the pointer's.
        const auto placement = placePopoverOnScreens(anchorAtPointer(c.pointer + QPoint(0, 1)),
                                                     c.pointer, RectEdge::MinY, popover, c.screens);
        EXPECT_EQ(placement.arrowSide, c.side) << c.name;
        EXPECT_EQ(placement.arrowTip, c.tip) << c.name;
        EXPECT_EQ(placement.frame, c.frame) << c.name;
    }
}

} // namespace
} // namespace velquin
