#include "backends/linux/ui/ScreenCoordinates.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

const QRect mainScreen(0, 0, 1024, 768);

TEST(ScreenCoordinates, FlipsPointsAboutTheMainScreen) {
    const struct {
        QPoint qt;
        Point seam;
    } cases[] = {
        {{0, 767}, {0, 0}}, // bottom left pixel
        {{0, 0}, {0, 767}}, // top left pixel
        {{300, 368}, {300, 399}},
        {{1100, 10}, {1100, 757}}, // on a screen right of the main one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(seamPoint(c.qt, mainScreen), c.seam) << c.qt.x() << "," << c.qt.y();
        EXPECT_EQ(qtPoint(c.seam, mainScreen), c.qt) << c.qt.x() << "," << c.qt.y();
    }
}

TEST(ScreenCoordinates, FlipsRectanglesSoTheMainScreenStartsAtTheOrigin) {
    EXPECT_EQ(seamRect(mainScreen, mainScreen), (Rect{{0, 0}, {1024, 768}}));
    // A screen above the main one, and a window at the main screen's top.
    EXPECT_EQ(seamRect(QRect(0, -600, 800, 600), mainScreen), (Rect{{0, 768}, {800, 600}}));
    const Rect window{{100, 668}, {100, 100}};
    EXPECT_EQ(qtRect(window, mainScreen), QRect(100, 0, 100, 100));
    EXPECT_EQ(seamRect(qtRect(window, mainScreen), mainScreen), window);
}

TEST(ScreenCoordinates, AMainScreenNotAtTheOriginMovesTheOrigin) {
    const QRect offset(200, 100, 800, 600);
    EXPECT_EQ(seamPoint({200, 699}, offset), (Point{0, 0}));
    EXPECT_EQ(seamRect(offset, offset), (Rect{{0, 0}, {800, 600}}));
}

} // namespace
} // namespace velquin
