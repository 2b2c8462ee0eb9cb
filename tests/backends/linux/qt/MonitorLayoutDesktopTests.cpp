#include "FocusHolder.h"
#include "MonitorLayout.h"
#include "QtWait.h"
#include "TestX11Desktop.h"
#include "backends/linux/qt/AccessibilityCoordinates.h"
#include "backends/linux/qt/QtAnimator.h"
#include "backends/linux/qt/QtInterfaceResources.h"
#include "backends/linux/qt/QtPointerLocation.h"
#include "backends/linux/qt/QtPopovers.h"
#include "backends/linux/qt/QtScreens.h"
#include "backends/linux/qt/QtWindows.h"
#include "backends/linux/qt/ScreenCoordinates.h"
#include "capture/ScreenPointConversion.h"
#include "gesture/SeedWindowTranslationPopover.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace velquin {
namespace {

// Layouts of the test display's 1024 x 768 screen.
const std::vector<TestMonitor> mainOnTheRight{{"Left", 0, 0, 512, 768},
                                              {"Right", 512, 0, 512, 768, true}};
const std::vector<TestMonitor> mainLeftOfASmallerLowerOne{{"Main", 0, 0, 640, 768, true},
                                                          {"Small", 640, 256, 384, 512}};
const std::vector<TestMonitor> mainBelow{{"Top", 0, 0, 1024, 384},
                                         {"Bottom", 0, 384, 1024, 384, true}};

QRect rectOf(const TestMonitor& monitor) {
    return {monitor.x, monitor.y, monitor.width, monitor.height};
}

// Qt learns of new monitors from the server's notice, some time after they are set.
bool qtListsExactly(const std::vector<TestMonitor>& monitors) {
    const auto screens = QGuiApplication::screens();
    if (screens.size() != static_cast<qsizetype>(monitors.size())) {
        return false;
    }
    for (const auto& monitor : monitors) {
        const QScreen* screen = QGuiApplication::screenAt({monitor.x, monitor.y});
        if (!screen || screen->geometry() != rectOf(monitor) ||
            (screen == QGuiApplication::primaryScreen()) != monitor.primary) {
            return false;
        }
    }
    return true;
}

struct MonitorLayoutOnX11 : testing::Test {
    FocusHolder front{TestX11Desktop::display().name()};
    MonitorLayout layout{TestX11Desktop::display()};

    void use(const std::vector<TestMonitor>& monitors) {
        ASSERT_TRUE(layout.set(monitors));
        ASSERT_TRUE(waitUntil([&] { return qtListsExactly(monitors); }))
            << "Qt does not list the monitors as its screens";
    }
    // The other tests of the display see its one screen again.
    void TearDown() override {
        layout.clear();
        EXPECT_TRUE(waitUntil([] { return QGuiApplication::screens().size() == 1; }));
    }
};

// Where the pointer is goes through the seam and the accessibility interface's coordinates to
// the root window's, where the hit test asks the applications.
TEST_F(MonitorLayoutOnX11, ThePointerIsFoundWhereItIsOnEveryMonitor) {
    const struct {
        const char* name;
        const std::vector<TestMonitor>& monitors;
    } layouts[] = {{"main on the right", mainOnTheRight},
                   {"main left of a smaller one", mainLeftOfASmallerLowerOne},
                   {"main below", mainBelow}};
    QtPointerLocation pointer;
    for (const auto& [name, monitors] : layouts) {
        SCOPED_TRACE(name);
        use(monitors);
        const auto frames = QtScreens().screenFrames();
        ASSERT_EQ(frames.size(), monitors.size());
        const auto& main =
            *std::find_if(monitors.begin(), monitors.end(),
                          [](const TestMonitor& monitor) { return monitor.primary; });
        EXPECT_EQ(
            frames.front(),
            (Rect{{0, 0}, {static_cast<double>(main.width), static_cast<double>(main.height)}}));
        for (const auto& monitor : monitors) {
            const QRect area = rectOf(monitor);
            for (const QPoint place : {area.topLeft(), area.bottomRight(), area.center()}) {
                front.movePointerTo(place.x(), place.y());
                const Point expected{static_cast<double>(place.x()),
                                     static_cast<double>(place.y())};
                EXPECT_TRUE(waitUntil([&] {
                    const Point accessibility =
                        flippedScreenPoint(pointer.mouseLocation(), QtScreens().screenFrames());
                    return rootPointOnThisDesktop(accessibility) == expected;
                })) << monitor.name
                    << " " << place.x() << "," << place.y();
            }
        }
    }
}

// The translation popover, whose anchor reaches 100 points right of and above the pointer.
struct PopoverOnSeveralMonitors : MonitorLayoutOnX11 {
    QtAnimator animator;
    QtInterfaceResources resources{animator};
    QtWindows windows;
    QtPopovers popovers;
    SeedWindowTranslationPopover translation{{windows, popovers, animator}};

    PopoverOnSeveralMonitors() {
        translation.popOverViewController = std::make_unique<PopOverViewController>(resources);
        translation.popOverViewController->loadView();
    }

    QtPopover& popover() { return dynamic_cast<QtPopover&>(*translation.popover); }
    QRect popoverFrame() {
        const auto frame = front.frameOf(popover().frame().winId());
        return QRect(frame.x, frame.y, frame.width, frame.height);
    }
    // Where the server shows it once it shows, and Qt has placed it where it meant to.
    std::optional<QRect> shownAt(QPoint pointer, const std::u16string& text = u"Hello") {
        translation.displayPopOverWithText(text, seamPoint(pointer, mainScreenGeometry()));
        const bool shown = waitUntil([&] {
            return front.isViewable(popover().frame().winId()) &&
                   popoverFrame().topLeft() == popover().frame().pos();
        });
        return shown ? std::optional<QRect>(popoverFrame()) : std::nullopt;
    }
};

TEST_F(PopoverOnSeveralMonitors, OpensOnTheMonitorUnderThePointerNearItsEdges) {
    const struct {
        const char* name;
        const std::vector<TestMonitor>& monitors;
        std::size_t pointerMonitor;
        QPoint pointer;
    } cases[] = {
        {"near the right edge of the left monitor", mainOnTheRight, 0, {500, 300}},
        {"near the top edge of the lower monitor", mainBelow, 1, {300, 400}},
        {"near the top edge of a monitor that is not the main one",
         mainLeftOfASmallerLowerOne,
         1,
         {800, 270}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.monitors);
        const QRect monitor = rectOf(c.monitors[c.pointerMonitor]);
        const auto frame = shownAt(c.pointer);
        ASSERT_TRUE(frame) << "the popover did not show";
        EXPECT_TRUE(monitor.contains(*frame))
            << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height();
        // Below the pointer, as on one screen, with the arrow on the popover.
        EXPECT_EQ(frame->top(), c.pointer.y() + 1);
        EXPECT_GE(popover().arrowTip().x(), std::max(c.pointer.x(), frame->left()));
        EXPECT_LE(popover().arrowTip().x(), frame->right());
        translation.hidePopOver();
    }
}

TEST_F(PopoverOnSeveralMonitors, ALongTextAtTheCornerOfASmallMonitorStaysOnIt) {
    use(mainLeftOfASmallerLowerOne);
    const QRect small = rectOf(mainLeftOfASmallerLowerOne[1]);
    std::u16string capture;
    while (capture.size() < 1500) {
        capture += u"A long capture, as an editor gives its whole text. ";
    }
    const auto frame = shownAt(small.bottomRight(), capture);
    ASSERT_TRUE(frame) << "the popover did not show";
    EXPECT_TRUE(small.contains(*frame))
        << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height();
    translation.hidePopOver();
}

} // namespace
} // namespace velquin
