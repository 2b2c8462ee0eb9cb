#include "backends/linux/qt/AccessibilityCoordinates.h"
#include "backends/linux/qt/ScreenCoordinates.h"
#include "capture/ScreenPointConversion.h"

#include <gtest/gtest.h>
#include <vector>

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

// The way a pointer position goes to the accessibility bus: read in Qt's coordinates, given to
// the product in the seam's, flipped for the accessibility interface, then placed on the X root.
TEST(ScreenCoordinates, ThePointerReachesTheBusWhereItIsWithAnyLayout) {
    const struct {
        const char* name;
        QRect main;
        std::vector<QRect> others;
        std::vector<QPoint> pointers;
    } layouts[] = {
        {"main on the right",
         {1280, 0, 1280, 1024},
         {{0, 0, 1280, 1024}},
         {{1500, 300}, {1280, 0}, {2559, 1023}, {0, 0}, {1279, 1023}, {100, 500}}},
        {"main on the left of a smaller, lower one",
         {0, 0, 1280, 1024},
         {{1280, 256, 1024, 768}},
         {{10, 10}, {1300, 256}, {2303, 1023}, {1500, 900}}},
        {"main below the other",
         {0, 1024, 1280, 1024},
         {{0, 0, 1280, 1024}},
         {{100, 1100}, {0, 1024}, {1279, 2047}, {640, 0}, {640, 1023}}},
        {"main above a wider one reaching left",
         {200, 0, 1024, 768},
         {{0, 768, 1920, 1080}},
         {{200, 0}, {1223, 767}, {0, 768}, {1919, 1847}, {500, 800}}},
        {"main right of a portrait one, lower down",
         {1080, 400, 1920, 1080},
         {{0, 0, 1080, 1920}},
         {{1080, 400}, {2999, 1479}, {10, 1900}, {1079, 0}}},
    };
    for (const auto& layout : layouts) {
        std::vector<Rect> frames{seamRect(layout.main, layout.main)};
        for (const QRect& other : layout.others) {
            frames.push_back(seamRect(other, layout.main));
        }
        for (const QPoint pointer : layout.pointers) {
            const Point accessibility = flippedScreenPoint(seamPoint(pointer, layout.main), frames);
            EXPECT_EQ(rootPoint(accessibility,
                                {static_cast<double>(layout.main.left()),
                                 static_cast<double>(layout.main.top())},
                                {}),
                      (Point{static_cast<double>(pointer.x()), static_cast<double>(pointer.y())}))
                << layout.name << ": " << pointer.x() << "," << pointer.y();
        }
    }
}

TEST(ScreenCoordinates, APointOnNoScreenGoesToTheMainScreensTopLeft) {
    const QRect main(1280, 0, 1280, 1024);
    const std::vector<Rect> frames{seamRect(main, main), seamRect({0, 0, 1280, 768}, main)};
    // Below the smaller screen on the left, where no monitor shows.
    const Point accessibility = flippedScreenPoint(seamPoint({100, 900}, main), frames);
    EXPECT_EQ(rootPoint(accessibility, {1280, 0}, {}), (Point{1280, 0}));
}

} // namespace
} // namespace velquin
