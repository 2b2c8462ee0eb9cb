#include "AccessibleDesktop.h"
#include "EventPump.h"
#include "MonitorLayout.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/qt/AccessibilityCoordinates.h"
#include "backends/linux/qt/QtPointerLocation.h"
#include "backends/linux/qt/QtScreens.h"
#include "capture/ScreenPointConversion.h"
#include "platform/services/Text.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <gtest/gtest.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr char document[] = "Words on a monitor of their own";
// Real applications on a loaded machine.
constexpr auto patience = 15s;
// Small enough for the smallest monitor below.
constexpr int windowWidth = 340;
constexpr int windowHeight = 300;

std::optional<std::u16string> stringOf(const AXUIElement& element, const char* attribute) {
    const auto value = element.copyAttributeValue(attribute);
    const auto* string = value ? value->get<std::u16string>() : nullptr;
    return string ? std::optional<std::u16string>(*string) : std::nullopt;
}

// Qt learns of new monitors from the server's notice, some time after they are set.
bool qtListsExactly(const std::vector<TestMonitor>& monitors) {
    if (QGuiApplication::screens().size() != static_cast<qsizetype>(monitors.size())) {
        return false;
    }
    for (const auto& monitor : monitors) {
        const QScreen* screen = QGuiApplication::screenAt({monitor.x, monitor.y});
        if (!screen ||
            screen->geometry() != QRect(monitor.x, monitor.y, monitor.width, monitor.height) ||
            (screen == QGuiApplication::primaryScreen()) != monitor.primary) {
            return false;
        }
    }
    return true;
}

// A mousepad window placed on one monitor of a display split into several; the element under
// the pointer is looked up the way the capture does: the pointer read through Qt in the seam's
// coordinates, flipped for the accessibility interface, asked of the system-wide element.
class MonitorHitTestDesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        desktop_ = std::make_unique<AccessibleDesktop>();
        // This process's screens and pointer come from the test display, as the product's do.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "velquin-monitor-tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
        layout_ = std::make_unique<MonitorLayout>(desktop_->display());
        mousepad_ = desktop_->startMousepad(document);
        accessibility_ = std::make_unique<AtspiAccessibility>(desktop_->display().name());
        desktop_->xdotool({"search", "--sync", "--onlyvisible", "--class", "Mousepad"});
    }
    static void TearDownTestSuite() {
        accessibility_.reset();
        mousepad_.reset();
        layout_.reset();
        application_.reset();
        desktop_.reset();
    }

    static std::optional<AXUIElement> elementUnderThePointer() {
        const Point point =
            flippedScreenPoint(QtPointerLocation().mouseLocation(), QtScreens().screenFrames());
        return accessibility_->createSystemWide().copyElementAtPosition(
            static_cast<float>(point.x), static_cast<float>(point.y));
    }

    static std::unique_ptr<AccessibleDesktop> desktop_;
    static std::unique_ptr<QGuiApplication> application_;
    static std::unique_ptr<MonitorLayout> layout_;
    static std::unique_ptr<ChildProcess> mousepad_;
    static std::unique_ptr<AtspiAccessibility> accessibility_;
};

std::unique_ptr<AccessibleDesktop> MonitorHitTestDesktopTest::desktop_;
std::unique_ptr<QGuiApplication> MonitorHitTestDesktopTest::application_;
std::unique_ptr<MonitorLayout> MonitorHitTestDesktopTest::layout_;
std::unique_ptr<ChildProcess> MonitorHitTestDesktopTest::mousepad_;
std::unique_ptr<AtspiAccessibility> MonitorHitTestDesktopTest::accessibility_;

TEST_F(MonitorHitTestDesktopTest, TheDocumentIsFoundUnderThePointerOnAnyMonitor) {
    ASSERT_TRUE(accessibility_->isConnected());
    const struct {
        const char* name;
        std::vector<TestMonitor> monitors;
        // The window's top left, on the root window.
        int x;
        int y;
    } cases[] = {
        {"on the main monitor, right of the other",
         {{"Left", 0, 0, 512, 768}, {"Right", 512, 0, 512, 768, true}},
         560,
         200},
        {"on the upper monitor, the main one below it",
         {{"Top", 0, 0, 1024, 384}, {"Bottom", 0, 384, 1024, 384, true}},
         100,
         40},
        {"on a smaller monitor lower down, right of the main one",
         {{"Main", 0, 0, 640, 768, true}, {"Small", 640, 256, 384, 512}},
         660,
         300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(layout_->set(c.monitors));
        ASSERT_TRUE(pumpUntil([&] { return qtListsExactly(c.monitors); }, patience))
            << "Qt does not list the monitors as its screens";
        ASSERT_TRUE(desktop_->xdotool({"search", "--sync", "--onlyvisible", "--class", "Mousepad",
                                       "windowsize", "--sync", "%1", std::to_string(windowWidth),
                                       std::to_string(windowHeight), "windowmove", "--sync", "%1",
                                       std::to_string(c.x), std::to_string(c.y)}));
        // The middle of the window lies in its text view.
        ASSERT_TRUE(desktop_->xdotool({"mousemove", std::to_string(c.x + windowWidth / 2),
                                       std::to_string(c.y + windowHeight / 2)}));
        EXPECT_TRUE(pumpUntil(
            [] {
                const auto element = elementUnderThePointer();
                return element && stringOf(*element, AXAttribute::role) == toUtf16("AXTextArea") &&
                       stringOf(*element, AXAttribute::value) == toUtf16(document);
            },
            patience));
    }
}

} // namespace
} // namespace velquin
