#include "capture/ScreenPointConversion.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(FlippedScreenPointTest, FlipsAboutTheMainScreenOnAnyScreenAndGivesOriginOffThem) {
    const Rect main{{0, 0}, {1440, 900}};
    // Taller, to the right; and one above the main screen.
    const Rect right{{1440, -180}, {1920, 1080}};
    const Rect above{{0, 900}, {1440, 900}};
    const std::vector<Rect> screens{main, right, above};
    struct Case {
        Point global;
        Point expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 899}},
        {{300, 400}, {300, 499}},
        {{1439.5, 899.5}, {1439.5, -0.5}},
        // Below and above the main screen's rows, on the other screens.
        {{1500, -100}, {1500, 999}},
        {{1500, 800}, {1500, 99}},
        {{10, 1000}, {10, -101}},
        // The top edge belongs to the screen above, the right edge to the one on the right.
        {{10, 1800}, {0, 0}},
        {{1440, 100}, {1440, 799}},
        {{3360, 100}, {0, 0}},
        {{-1, 100}, {0, 0}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(flippedScreenPoint(testCase.global, screens), testCase.expected)
            << testCase.global.x << "," << testCase.global.y;
    }
}

TEST(FlippedScreenPointTest, TheTopOfTheOnlyScreenIsOffIt) {
    const std::vector<Rect> screens{{{0, 0}, {1440, 900}}};
    EXPECT_EQ(flippedScreenPoint({700, 900}, screens), (Point{0, 0}));
    EXPECT_EQ(flippedScreenPoint({700, 899}, screens), (Point{700, 0}));
    EXPECT_EQ(flippedScreenPoint({700, 400}, {}), (Point{0, 0}));
}

} // namespace
} // namespace velquin
