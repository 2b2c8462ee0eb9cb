#include "backends/linux/qt/AccessibilityCoordinates.h"
#include "backends/linux/qt/ApplicationUnits.h"
#include "backends/linux/qt/ScreenScaling.h"

#include <gtest/gtest.h>
#include <vector>

namespace velquin {
namespace {

// A monitor as Qt lists it: its top left where the server has it, its size divided by its ratio.
ScaledScreen monitor(double x, double y, double deviceWidth, double deviceHeight, double ratio) {
    return {{{x, y}, {deviceWidth / ratio, deviceHeight / ratio}}, ratio};
}

TEST(ScreenScaling, MapsEachMonitorAboutItsOwnCornerBothWays) {
    const struct {
        const char* name;
        std::vector<ScaledScreen> screens;
        Point qt;
        Point device;
    } cases[] = {
        {"one monitor at 2", {monitor(0, 0, 2560, 1600, 2)}, {800, 533}, {1600, 1066}},
        {"the scaled one right of an unscaled one",
         {monitor(0, 0, 1024, 768, 1), monitor(1024, 0, 1024, 768, 2)},
         {1312, 150},
         {1600, 300}},
        {"the unscaled one right of a scaled one",
         {monitor(0, 0, 1024, 768, 2), monitor(1024, 0, 1024, 768, 1)},
         {1100, 10},
         {1100, 10}},
        {"the scaled one left of an unscaled one, at its far corner",
         {monitor(0, 0, 1024, 768, 2), monitor(1024, 0, 1024, 768, 1)},
         {511.5, 383.5},
         {1023, 767}},
        {"stacked, the scaled one below",
         {monitor(0, 0, 1280, 1024, 1), monitor(0, 1024, 2560, 1600, 2)},
         {640, 1424},
         {1280, 1824}},
        {"an unscaled one left of the root's origin",
         {monitor(0, 0, 1920, 1080, 2), monitor(-1920, 0, 1920, 1080, 1)},
         {-100, 50},
         {-100, 50}},
        {"a scaled one at a negative origin",
         {monitor(0, 0, 1920, 1080, 1), monitor(-3840, -400, 3840, 2160, 2)},
         {-2000, 0},
         {-160, 400}},
        {"at 1.5, offset down and right",
         {monitor(0, 0, 1920, 1080, 1), monitor(1920, 200, 3840, 2160, 1.5)},
         {3200, 920},
         {3840, 1280}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(devicePoint(c.qt, c.screens), c.device);
        EXPECT_EQ(qtGlobalPoint(c.device, c.screens), c.qt);
    }
    EXPECT_EQ(devicePoint({5, 6}, {}), (Point{5, 6}));
}

TEST(ScreenScaling, APointOffEveryMonitorMapsAboutTheNearestOne) {
    const std::vector<ScaledScreen> screens{monitor(0, 0, 1024, 768, 1),
                                            monitor(1024, 0, 1024, 768, 2)};
    // Below the scaled monitor, whose Qt height is half its device height.
    EXPECT_EQ(devicePoint({1100, 400}, screens), (Point{1176, 800}));
}

// From the seam's flipped point to the device pixel the hit test asks about, with the main
// screen scaled and away from the root's origin.
TEST(ScreenScaling, TheAccessibilityPointReachesTheDevicePixel) {
    const std::vector<ScaledScreen> screens{monitor(1024, 0, 2048, 1536, 2),
                                            monitor(0, 0, 1024, 768, 1)};
    EXPECT_EQ(rootPoint({0, 0}, {1024, 0}, screens), (Point{1024, 0}));
    EXPECT_EQ(rootPoint({100, 50}, {1024, 0}, screens), (Point{1224, 100}));
    EXPECT_EQ(rootPoint({-24, 700}, {1024, 0}, screens), (Point{1000, 700}));
}

WindowPlacement placed(Rect frame, Rect client) {
    return {frame, client, std::nullopt, false};
}

// Positions as the toolkits reported them on a 1280 x 800 screen under openbox.
TEST(ApplicationUnits, AreMeasuredFromTheWindowsTheApplicationReports) {
    const ApplicationUnits deviceUnits;
    const struct {
        const char* name;
        std::vector<Rect> reported;
        WindowPlacement window;
        std::vector<Point> monitorCorners;
        ApplicationUnits units;
    } cases[] = {
        {"GTK 3, unscaled: its frame includes the window manager's",
         {{{319, 147}, {642, 505}}},
         placed({{319, 147}, {642, 505}}, {{320, 167}, {640, 480}}),
         {},
         deviceUnits},
        {"GTK 3 under GDK_SCALE=2: the root divided by 2",
         {{{0, 0}, {640, 400}}},
         placed({{0, 0}, {1280, 800}}, {{1, 20}, {1278, 774}}),
         {},
         {2, {0, 0}, {0, 0}}},
        {"Qt at scale 2: its client window divided, rounded",
         {{{120, 104}, {400, 200}}},
         placed({{239, 187}, {802, 421}}, {{240, 207}, {800, 400}}),
         {},
         {2, {240, 207}, {120, 104}}},
        {"Qt on the scaled monitor of a mixed pair: about the monitor's corner",
         {{{1124, 50}, {400, 200}}},
         placed({{1223, 80}, {802, 421}}, {{1224, 100}, {800, 400}}),
         {{0, 0}, {1024, 0}},
         {2, {1224, 100}, {1124, 50}}},
        {"a small dialog at 2, its odd height rounded down",
         {{{100, 80}, {150, 30}}},
         placed({{199, 140}, {302, 82}}, {{200, 160}, {300, 61}}),
         {},
         {2, {200, 160}, {100, 80}}},
        {"GTK 4's window-relative extents, unscaled",
         {{{0, 0}, {640, 480}}},
         placed({{319, 147}, {642, 505}}, {{320, 167}, {640, 480}}),
         {},
         deviceUnits},
        {"the second of two windows, of another size",
         {{{10, 10}, {300, 200}}, {{0, 0}, {640, 400}}},
         placed({{0, 0}, {1280, 800}}, {{1, 20}, {1278, 774}}),
         {},
         {2, {0, 0}, {0, 0}}},
        {"a window of the same size elsewhere is not it",
         {{{300, 300}, {640, 400}}},
         placed({{0, 0}, {1280, 800}}, {{1, 20}, {1278, 774}}),
         {},
         deviceUnits},
        {"hidden windows only",
         {{{-2147483648.0, -2147483648.0}, {1, 1}}},
         placed({{0, 0}, {2, 2}}, {{0, 0}, {2, 2}}),
         {},
         deviceUnits},
        {"no window reported",
         {},
         placed({{0, 0}, {800, 600}}, {{0, 0}, {800, 600}}),
         {},
         deviceUnits},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(measuredApplicationUnits(c.reported, c.window, c.monitorCorners), c.units);
    }
}

TEST(ApplicationUnits, MapPointsAndTheWindowIntoTheApplicationsUnits) {
    const ApplicationUnits qtOnTheScaledMonitor{2, {1224, 100}, {1124, 50}};
    EXPECT_EQ(applicationPoint({1624, 300}, qtOnTheScaledMonitor), (Point{1324, 150}));
    WindowPlacement window = placed({{1224, 100}, {800, 400}}, {{1224, 100}, {800, 400}});
    window.insets = FrameInsets{20, 20, 10, 30};
    const WindowPlacement mapped = applicationPlacement(window, qtOnTheScaledMonitor);
    EXPECT_EQ(mapped.clientArea, (Rect{{1124, 50}, {400, 200}}));
    EXPECT_EQ(mapped.insets->left, 10);
    EXPECT_EQ(mapped.insets->bottom, 15);
    EXPECT_EQ(applicationPoint({700, 300}, ApplicationUnits{}), (Point{700, 300}));
}

} // namespace
} // namespace velquin
