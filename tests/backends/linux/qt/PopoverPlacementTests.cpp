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

TEST(PopoverPlacement, TakesAnotherEdgeOrMovesOntoTheScreenWhereThereIsNoRoom) {
    const struct {
        const char* name;
        QPoint pointer;
        QSize size;
        ArrowSide side;
        QPoint tip;
        QRect frame;
    } cases[] = {
        {"near the bottom: above the top edge",
         {400, 740},
         popover,
         ArrowSide::Bottom,
         {450, 640},
         {350, 580, 200, 60}},
        {"near the right: kept on screen, arrow still at the tip",
         {1000, 300},
         popover,
         ArrowSide::Top,
         {1050, 300},
         {824, 300, 200, 60}},
        {"near the left", {-40, 300}, popover, ArrowSide::Top, {10, 300}, {0, 300, 200, 60}},
        {"tall: right of the anchor, slid up to stay on the screen",
         {400, 400},
         {200, 500},
         ArrowSide::Left,
         {500, 350},
         {500, 100, 200, 500}},
        {"tall near the right: left of the pointer",
         {900, 400},
         {200, 500},
         ArrowSide::Right,
         {900, 350},
         {700, 100, 200, 500}},
        {"fits at no edge: below, moved up over the anchor",
         {500, 400},
         {520, 500},
         ArrowSide::Top,
         {550, 400},
         {290, 268, 520, 500}},
        {"taller than the screen: from the screen's top",
         {400, 400},
         {200, 900},
         ArrowSide::Top,
         {450, 400},
         {350, 0, 200, 900}},
        {"wider than the screen: from the screen's left",
         {400, 300},
         {1100, 60},
         ArrowSide::Top,
         {450, 300},
         {0, 300, 1100, 60}},
    };
    for (const auto& c : cases) {
        const auto placement =
            placePopover(anchorAtPointer(c.pointer), RectEdge::MinY, c.size, screen);
        EXPECT_EQ(placement.arrowSide, c.side) << c.name;
        EXPECT_EQ(placement.arrowTip, c.tip) << c.name;
        EXPECT_EQ(placement.frame, c.frame) << c.name;
    }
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
        {"at the bottom-right corner of the left monitor: above, on it",
         sideBySide,
         {1279, 1023},
         ArrowSide::Bottom,
         {1279, 924},
         {1080, 864, 200, 60}},
        {"at the bottom-right corner of the right monitor: above, clear of the panel",
         sideBySide,
         {2559, 1023},
         ArrowSide::Bottom,
         {2559, 924},
         {2360, 864, 200, 60}},
        {"at the top-left corner of the lower monitor",
         stacked,
         {0, 1024},
         ArrowSide::Top,
         {50, 1025},
         {0, 1025, 200, 60}},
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

TEST(PopoverPlacementOnScreens, FittingAtNoEdgeItIsMovedWithinThePointersMonitor) {
    const QRect left(0, 0, 1280, 1024);
    const QRect right(1280, 0, 1280, 1024);
    const QRect rightAbovePanel(1280, 0, 1280, 994);
    const std::vector<ScreenArea> sideBySide{{right, rightAbovePanel}, {left, left}};
    const QSize large(1200, 900);
    const struct {
        const char* name;
        QPoint pointer;
        QRect frame;
    } cases[] = {
        {"on the second monitor: not onto the main one", {600, 500}, {50, 124, 1200, 900}},
        {"near the left edge of the main monitor: not onto the second one",
         {1285, 500},
         {1280, 94, 1200, 900}},
    };
    for (const auto& c : cases) {
        const auto placement = placePopoverOnScreens(anchorAtPointer(c.pointer + QPoint(0, 1)),
                                                     c.pointer, RectEdge::MinY, large, sideBySide);
        EXPECT_EQ(placement.frame, c.frame) << c.name;
        EXPECT_EQ(placement.arrowSide, ArrowSide::Top) << c.name;
    }
}

TEST(PopoverPlacementOnScreens, TheFreeAreaIsThatOfThePointersMonitorOrOfTheMainOne) {
    const ScreenArea main{{0, 0, 1280, 1024}, {0, 0, 1280, 994}};
    const ScreenArea second{{1280, 0, 1024, 768}, {1280, 0, 1024, 768}};
    const std::vector<ScreenArea> screens{main, second};
    EXPECT_EQ(availableAreaAt({1300, 10}, screens), second.available);
    EXPECT_EQ(availableAreaAt({1279, 1023}, screens), main.available);
    EXPECT_EQ(availableAreaAt({1300, 900}, screens), main.available) << "below the second";
    EXPECT_EQ(availableAreaAt({10, 10}, {}), std::nullopt);
}

} // namespace
} // namespace velquin
