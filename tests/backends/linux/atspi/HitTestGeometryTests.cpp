#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "backends/linux/atspi/HitTestGeometry.h"

#include <gtest/gtest.h>
#include <limits>

namespace velquin {
namespace {

constexpr double smallest = std::numeric_limits<int>::min();

TEST(HitTestGeometryTest, ExtentsThatSayNothingAreBad) {
    const struct {
        Rect extents;
        bool bad;
    } cases[] = {
        {{{10, 20}, {30, 40}}, false},
        {{{0, 0}, {1, 1}}, false},
        {{{-1, -1}, {357, 48}}, false},             // GTK 4 draws past its window's edge
        {{{-1, -1}, {-1, -1}}, true},               // a GTK 3 page tab
        {{{smallest, smallest}, {1, 1}}, true},     // a closed menu item
        {{{smallest, smallest}, {360, 367}}, true}, // a hidden notebook page
        {{{smallest, 5}, {10, 10}}, true},
        {{{5, 5}, {0, 10}}, true},
        {{{5, 5}, {10, 0}}, true},
    };
    for (const auto& [extents, bad] : cases) {
        EXPECT_EQ(hasBadExtents(extents), bad) << extents.origin.x << "," << extents.origin.y << " "
                                               << extents.size.width << "x" << extents.size.height;
    }
}

TEST(HitTestGeometryTest, ExtentsHoldTheirTopLeftButNotTheirBottomRightEdge) {
    const Rect extents{{10, 20}, {30, 40}};
    EXPECT_TRUE(holds(extents, {10, 20}));
    EXPECT_TRUE(holds(extents, {39.5, 59.5}));
    EXPECT_FALSE(holds(extents, {40, 30}));
    EXPECT_FALSE(holds(extents, {20, 60}));
    EXPECT_FALSE(holds(extents, {9.9, 30}));
}

TEST(HitTestGeometryTest, AWindowRelativeOriginLiesInsideTheClientsShadow) {
    // gnome-calculator: a 365 by 496 X window around 355 by 486 of content.
    EXPECT_EQ(windowRelativeOrigin({{300, 200}, {365, 496}}, {355, 486}, std::nullopt),
              (Point{305, 205}));
    EXPECT_EQ(windowRelativeOrigin({{0, 0}, {355, 486}}, {355, 486}, std::nullopt), (Point{0, 0}));
    // Announced insets win, uneven as shadows are.
    EXPECT_EQ(windowRelativeOrigin({{100, 50}, {400, 300}}, {360, 250}, FrameInsets{12, 28, 8, 42}),
              (Point{112, 58}));
    // Content larger than the window (a stale size) is taken to start at the window.
    EXPECT_EQ(windowRelativeOrigin({{100, 50}, {300, 200}}, {320, 220}, std::nullopt),
              (Point{100, 50}));
}

TEST(HitTestGeometryTest, OnlyGtk4AndLaterGiveWindowRelativeExtents) {
    const struct {
        const char* name;
        const char* version;
        bool windowRelative;
    } cases[] = {
        {"GTK", "4.8.3", true},  {"gtk", "4.12.0", true},   {"GTK", "5", true},
        {"GTK", "10.0", true},   {"gtk", "3.24.38", false}, {"Qt", "5.15.8", false},
        {"Qt", "6.4.2", false},  {"GTK", "", false},        {"GTK", "four", false},
        {"GTK", "4beta", false}, {"", "4.8", false},        {"gecko", "115.0", false},
    };
    for (const auto& [name, version, windowRelative] : cases) {
        EXPECT_EQ(reportsWindowRelativeExtents(name, version), windowRelative)
            << name << " " << version;
    }
}

} // namespace
} // namespace velquin
