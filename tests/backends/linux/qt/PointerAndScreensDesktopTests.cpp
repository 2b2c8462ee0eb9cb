#include "FocusHolder.h"
#include "QtWait.h"
#include "TestX11Desktop.h"
#include "backends/linux/qt/QtPointerLocation.h"
#include "backends/linux/qt/QtScreens.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// The test display is one 1024 x 768 screen.
TEST(PointerAndScreensOnX11, ReadTheServerInTheSeamsCoordinates) {
    EXPECT_EQ(QtScreens().screenFrames(), (std::vector<Rect>{{{0, 0}, {1024, 768}}}));

    FocusHolder other(TestX11Desktop::display().name());
    QtPointerLocation pointer;
    const struct {
        int x;
        int y;
        Point seam;
    } cases[] = {{100, 200, {100, 567}}, {0, 767, {0, 0}}, {1023, 0, {1023, 767}}};
    for (const auto& c : cases) {
        other.movePointerTo(c.x, c.y);
        EXPECT_TRUE(waitUntil([&] { return pointer.mouseLocation() == c.seam; }))
            << c.x << "," << c.y;
    }
}

} // namespace
} // namespace velquin
