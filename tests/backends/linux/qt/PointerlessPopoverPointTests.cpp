#include "backends/linux/qt/PointerlessPopoverPoint.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// The main monitor with a top bar, and a second one to its right, a little lower.
const std::vector<ScreenArea> screens{
    {{0, 0, 1280, 800}, {0, 32, 1280, 768}},
    {{1280, 100, 1920, 1080}, {1280, 100, 1920, 1080}},
};

TEST(PointerlessPopoverPoint, BelowTheCaretElseAtTheTopCentreOfTheFocusedWindowsMonitor) {
    const struct {
        const char* name;
        std::optional<QRect> caret;
        std::optional<QRect> focusedWindow;
        QPoint point;
    } cases[] = {
        {"caret known: just below its line, at its left",
         QRect(300, 200, 2, 18),
         QRect(100, 100, 800, 600),
         {300, 218}},
        {"caret on the second monitor, whichever the window",
         QRect(2000, 900, 1, 20),
         QRect(100, 100, 800, 600),
         {2000, 920}},
        {"caret at the bottom edge: the point still at it, the placement flips",
         QRect(50, 780, 1, 20),
         std::nullopt,
         {50, 800}},
        {"no caret, window on the second monitor",
         std::nullopt,
         QRect(1500, 300, 800, 600),
         {1280 + 960, 100}},
        {"no caret, window mostly on the main monitor",
         std::nullopt,
         QRect(900, 300, 600, 400),
         {640, 32}},
        {"no caret, window on no monitor: the main one",
         std::nullopt,
         QRect(-3000, 0, 100, 100),
         {640, 32}},
        {"nothing known: the main monitor's free area", std::nullopt, std::nullopt, {640, 32}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointerlessPopoverPoint(c.caret, c.focusedWindow, screens), c.point) << c.name;
    }
}

TEST(PointerlessPopoverPoint, WithoutScreensOnlyTheCaretCounts) {
    EXPECT_EQ(pointerlessPopoverPoint(std::nullopt, QRect(10, 10, 100, 100), {}), QPoint());
    EXPECT_EQ(pointerlessPopoverPoint(QRect(5, 6, 1, 10), std::nullopt, {}), QPoint(5, 16));
}

} // namespace
} // namespace velquin
