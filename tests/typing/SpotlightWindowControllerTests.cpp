#include "backends/sim/SimDesktop.h"
#include "platform/services/Text.h"
#include "typing/SpotlightLayout.h"
#include "typing/SpotlightWindowController.h"
#include "typing/TypingModeNotifications.h"

#include <functional>
#include <gtest/gtest.h>

namespace velquin {
namespace {

struct Posted {
    std::string name;
    std::u16string value;
    double at = 0;
    friend bool operator==(const Posted&, const Posted&) = default;
};

// The typing panel's controller alone, with what it posts recorded with the virtual time of
// posting.
class SpotlightPanelTest : public ::testing::Test {
protected:
    SpotlightPanelTest() {
        layouts.definePanelLayout("SpotlightWindowController", spotlightLayout());
        for (const auto* name : {spotlightEditingFinished, spotlightEnterPressedNotification}) {
            center.addObserverForName(name, &controller, [this](const Notification& notification) {
                ASSERT_EQ(notification.userInfo.size(), 1U);
                posted.push_back({notification.name, notification.userInfo.begin()->second,
                                  desktop.runLoop.uptime()});
            });
        }
    }

    SimPanel& panel() const { return *layouts.panels().at(0).panel; }
    SimPanelTextField& field(const std::string& outlet) const {
        return *layouts.panels().at(0).textFields.at(outlet);
    }
    SimPanelTextField& input() const { return field("inputTextField"); }
    SimPanelTextField& details() const { return field("detailsTextField"); }
    double height() const { return panel().frame().size.height; }
    double top() const { return panel().frame().origin.y + height(); }
    void open() {
        controller.toggle();
        ASSERT_TRUE(panel().isVisible());
    }
    static Posted editingFinished(std::u16string text, double at) {
        return {spotlightEditingFinished, std::move(text), at};
    }

    SimDesktop desktop;
    SimWindowLayouts layouts{desktop.preferences, desktop.log};
    NotificationCenter center;
    SpotlightWindowController controller{{layouts, desktop.runLoop, center},
                                         "SpotlightWindowController"};
    std::vector<Posted> posted;
};

TEST_F(SpotlightPanelTest, LoadingMakesAFloatingKeyablePanelOnce) {
    open();
    controller.toggle();
    open();

    ASSERT_EQ(layouts.panels().size(), 1U);
    const auto& properties = panel().properties();
    EXPECT_TRUE(properties.floating);
    EXPECT_TRUE(properties.movableByWindowBackground);
    EXPECT_TRUE(properties.isKeyWindow);
    EXPECT_FALSE(properties.opaque);
    EXPECT_EQ(properties.titleVisibility, TitleVisibility::Hidden);
    EXPECT_EQ(properties.backgroundColor, NamedColor::Clear);
    EXPECT_TRUE(properties.contentViewWantsLayer);
    EXPECT_EQ(properties.contentLayerBackgroundColor, LayerColor::SystemRed);
    EXPECT_EQ(properties.contentLayerCornerRadius, 8.0);
}

TEST_F(SpotlightPanelTest, FiveEditsATenthApartReportOnceHalfASecondAfterTheLast) {
    open();
    double fifth = 0;
    for (const auto* text : {u"H", u"He", u"Hel", u"Hell", u"Hello"}) {
        fifth = desktop.runLoop.uptime();
        input().userEdits(text);
        desktop.runLoop.runFor(0.1);
    }

    desktop.runLoop.runFor(0.39);
    EXPECT_TRUE(posted.empty());
    desktop.runLoop.runFor(5);
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_EQ(posted[0].name, spotlightEditingFinished);
    EXPECT_EQ(posted[0].value, u"Hello");
    EXPECT_NEAR(posted[0].at, fifth + 0.5, 1e-9);
}

TEST_F(SpotlightPanelTest, EnterPostsTheShownTranslationOrAsksForOne) {
    open();
    input().userEdits(u"Hello");

    input().pressEnter();
    controller.expandWithDetailsText(u"Hallo");
    input().pressEnter();

    EXPECT_EQ(posted, (std::vector<Posted>{
                          editingFinished(u"Hello", 0),
                          {spotlightEnterPressedNotification, u"Hallo", 0},
                      }));
    // Enter leaves the pause timer running.
    desktop.runLoop.runFor(1);
    EXPECT_EQ(posted.back(), editingFinished(u"Hello", 0.5));
}

TEST_F(SpotlightPanelTest, APendingReportStillComesAfterThePanelCloses) {
    const std::vector<std::pair<std::string, std::function<void()>>> closings{
        {"Escape", [this] { panel().pressEscape(); }},
        {"a click elsewhere", [this] { panel().resignKey(); }},
        {"toggle", [this] { controller.toggle(); }},
        {"close", [this] { controller.close(); }},
    };
    for (const auto& [name, closePanel] : closings) {
        SCOPED_TRACE(name);
        posted.clear();
        open();
        input().userEdits(u"Hello " + toUtf16(name));
        closePanel();
        EXPECT_FALSE(panel().isVisible());

        desktop.runLoop.runFor(0.5);
        ASSERT_EQ(posted.size(), 1U);
        EXPECT_EQ(posted[0].value, u"Hello " + toUtf16(name));
    }
}

TEST_F(SpotlightPanelTest, TheRowGrowsThePanelDownwardsWithTenPointMargins) {
    open();
    EXPECT_EQ(height(), 42);
    EXPECT_EQ(top(), spotlightTop);

    controller.expandWithDetailsText(u"Hallo");
    EXPECT_EQ(height(), 92);
    EXPECT_EQ(top(), spotlightTop);
    EXPECT_EQ(panel().frameChanges().back(), (SimPanel::FrameChange{panel().frame(), true, true}));

    // The button hides and shows the row, leaving its text.
    controller.toggleButton();
    EXPECT_EQ(height(), 42);
    controller.toggleButton();
    EXPECT_EQ(height(), 92);
    EXPECT_EQ(details().stringValue(), u"Hallo");

    controller.shrinkDetails();
    EXPECT_EQ(height(), 42);
    EXPECT_EQ(top(), spotlightTop);
    EXPECT_EQ(details().stringValue(), u"");
}

TEST_F(SpotlightPanelTest, TheInputGrowsWithItsTextUpToOneHundredPoints) {
    open();
    // Measured text height, then the panel's height once the re-measure has run.
    const std::vector<std::pair<double, double>> steps{
        {60, 80}, {100, 120}, {101, 120}, {300, 120}, {40, 60},
    };
    for (const auto& [measured, panelHeight] : steps) {
        SCOPED_TRACE(measured);
        input().setMeasuredHeight(measured);
        input().userEdits(u"more text");
        desktop.runLoop.runFor(0.01);
        EXPECT_EQ(height(), panelHeight);
        EXPECT_EQ(top(), spotlightTop);
    }
}

TEST_F(SpotlightPanelTest, ABurstOfEditsIsReMeasuredOnceAfterAHundredthOfASecond) {
    open();
    const auto framesBefore = panel().frameChanges().size();
    input().setMeasuredHeight(60);
    input().userEdits(u"a");
    input().userEdits(u"ab");

    desktop.runLoop.runFor(0.005);
    EXPECT_EQ(height(), 42);
    desktop.runLoop.runFor(0.005);
    EXPECT_EQ(height(), 80);
    EXPECT_EQ(panel().frameChanges().size(), framesBefore + 1);
}

TEST_F(SpotlightPanelTest, OpeningAgainShowsTheEarlierInputSelectedAndNoRow) {
    open();
    input().userEdits(u"Hello");
    controller.expandWithDetailsText(u"Hallo");
    panel().pressEscape();

    open();
    EXPECT_EQ(input().stringValue(), u"Hello");
    EXPECT_TRUE(input().isWholeTextSelected());
    EXPECT_EQ(details().stringValue(), u"");
    EXPECT_FALSE(controller.isExpanded);
    EXPECT_EQ(height(), 42);
    EXPECT_TRUE(panel().properties().isKeyWindow);
}

} // namespace
} // namespace velquin
