#include "backends/sim/SimDesktop.h"
#include "backends/sim/SimShell.h"
#include "gesture/SeedWindowTranslationPopover.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using Group = SimAnimator::RecordedGroup;
const AnimationGroup fadeOut{0.3, TimingFunction::EaseOut};
const AnimationGroup fadeIn{0.3, TimingFunction::EaseIn};

class TranslationPopoverTest : public ::testing::Test {
protected:
    TranslationPopoverTest() {
        shell.interfaceResources.defineLayout("PopOverViewController", {"textField"});
        popover.popOverViewController =
            std::make_unique<PopOverViewController>(shell.interfaceResources);
        popover.popOverViewController->loadView();
        field = popover.popOverViewController->textField.lock();
    }

    SimPopover& latestPopover() { return *shell.popovers.popovers().back(); }
    SimWindow& latestSeedWindow() { return *shell.windows.windows().back(); }
    void runFor(double seconds) { desktop.runLoop.runFor(seconds); }

    SimDesktop desktop;
    SimShell shell{desktop.runLoop};
    SeedWindowTranslationPopover popover{{shell.windows, shell.popovers, shell.animator}};
    std::shared_ptr<TextField> field;
};

TEST_F(TranslationPopoverTest, ShowingAnchorsBelowThePointOnAnInvisibleSeedWindow) {
    ASSERT_NE(field, nullptr);
    field->setAttributedStringValue({u"Earlier error", NamedColor::Gray});
    popover.displayPopOverWithText(u"Hello", {500, 300});

    EXPECT_EQ(field->attributedStringValue(), (AttributedString{u"Hello", std::nullopt}));

    ASSERT_EQ(shell.windows.windows().size(), 1u);
    auto& seed = latestSeedWindow();
    EXPECT_EQ(popover.popoverSeedWindow.get(), &seed);
    const auto& window = seed.properties();
    EXPECT_EQ(window.contentRect, (Rect{{500, 300}, {1, 1}}));
    EXPECT_EQ(window.styleMask, 256u);
    EXPECT_EQ(window.backing, BackingStoreType::Retained);
    EXPECT_FALSE(window.defer);
    EXPECT_EQ(window.backgroundColor, NamedColor::Clear);
    EXPECT_FALSE(window.opaque);
    EXPECT_TRUE(window.releasedWhenClosed);
    EXPECT_EQ(window.alphaValue, 0.0);
    EXPECT_EQ(window.level, 1000);
    EXPECT_TRUE(window.isKeyWindow);
    EXPECT_TRUE(window.isVisible);
    EXPECT_EQ(seed.calls(),
              (std::vector<std::string>{"setBackgroundColor", "setOpaque", "setReleasedWhenClosed",
                                        "setAlphaValue", "setLevel", "makeKeyAndOrderFront"}));

    ASSERT_TRUE(popover.hasPopover());
    EXPECT_EQ(popover.popover.get(), &latestPopover());
    const auto& shown = latestPopover().properties();
    EXPECT_EQ(shown.behavior, PopoverBehavior::Transient);
    EXPECT_TRUE(shown.animates);
    EXPECT_EQ(shown.contentView, popover.popOverViewController->view());
    EXPECT_EQ(shown.positioningRect, (Rect{{0, 0}, {100, 100}}));
    EXPECT_EQ(shown.positioningView, &seed.contentView());
    EXPECT_EQ(shown.preferredEdge, RectEdge::MinY);
    EXPECT_TRUE(shown.isShown);
    EXPECT_EQ(latestPopover().arrowPoint(), (Point{550, 300}));
}

TEST_F(TranslationPopoverTest, HidingClosesThePopoverAndOrdersTheSeedWindowOut) {
    popover.hidePopOver();
    EXPECT_TRUE(shell.windows.windows().empty());

    popover.displayPopOverWithText(u"Hello", {10, 10});
    popover.hidePopOver();
    EXPECT_FALSE(popover.hasPopover());
    EXPECT_FALSE(latestPopover().properties().isShown);
    EXPECT_EQ(popover.popoverSeedWindow.get(), &latestSeedWindow());
    EXPECT_FALSE(latestSeedWindow().properties().isVisible);

    // Nothing to close; the kept seed window is ordered out again.
    popover.hidePopOver();
    EXPECT_EQ(latestSeedWindow().calls().back(), "orderOut");
    EXPECT_EQ(std::count(latestSeedWindow().calls().begin(), latestSeedWindow().calls().end(),
                         "orderOut"),
              2);
}

TEST_F(TranslationPopoverTest, APopoverClosedByThePlatformStaysSetUntilHidden) {
    popover.displayPopOverWithText(u"Hello", {10, 10});
    latestPopover().closeByPlatform();
    EXPECT_TRUE(latestPopover().properties().closedByPlatform);
    EXPECT_TRUE(popover.hasPopover());

    popover.hidePopOver();
    EXPECT_FALSE(popover.hasPopover());
    popover.displayPopOverWithText(u"Again", {20, 20});
    EXPECT_EQ(shell.popovers.popovers().size(), 2u);
    EXPECT_EQ(shell.windows.windows().size(), 2u);
    EXPECT_TRUE(latestPopover().properties().isShown);
}

TEST_F(TranslationPopoverTest, TheStringSetterFadesOutChangesThenFadesIn) {
    field->setStringValue(u"Hello");
    popover.setAnimatedStringValue(u"Hallo");
    EXPECT_EQ(shell.animator.groups(), (std::vector<Group>{{fadeOut, 0.0}}));
    runFor(0.29);
    EXPECT_EQ(field->stringValue(), u"Hello");

    runFor(0.01);
    EXPECT_EQ(field->stringValue(), u"Hallo");
    EXPECT_EQ(field->alphaValue(), 0.0);
    EXPECT_EQ(shell.animator.groups(), (std::vector<Group>{{fadeOut, 0.0}, {fadeIn, 0.3}}));
    runFor(0.3);
    EXPECT_EQ(field->alphaValue(), 1.0);
}

TEST_F(TranslationPopoverTest, OnlyTheStringSetterSkipsTheCharactersAlreadyShown) {
    struct Case {
        const char* name;
        AttributedString shown;
        bool attributed;
        AttributedString value;
        std::size_t groups;
        AttributedString after;
    };
    const AttributedString plain{u"No text", std::nullopt};
    const AttributedString gray{u"No text", NamedColor::Gray};
    const Case cases[] = {
        {"same plain text", plain, false, plain, 0, plain},
        {"same characters, shown grey", gray, false, plain, 0, gray},
        {"colour alone changes", plain, true, gray, 2, gray},
        {"same attributed text", gray, true, gray, 2, gray},
    };
    for (const auto& c : cases) {
        const auto groupsBefore = shell.animator.groups().size();
        field->setAttributedStringValue(c.shown);
        if (c.attributed) {
            popover.setAnimatedAttributedStringValue(c.value);
        } else {
            popover.setAnimatedStringValue(c.value.string);
        }
        runFor(0.7);
        EXPECT_EQ(shell.animator.groups().size() - groupsBefore, c.groups) << c.name;
        EXPECT_EQ(field->attributedStringValue(), c.after) << c.name;
        EXPECT_EQ(field->alphaValue(), 1.0) << c.name;
    }
}

TEST_F(TranslationPopoverTest, OverlappingSettingsEachLandWhenTheirOwnFadeOutEnds) {
    popover.setAnimatedStringValue(u"first");
    runFor(0.1);
    popover.displayPopOverWithText(u"shown at once", {10, 10});
    popover.setAnimatedAttributedStringValue({u"second", NamedColor::Gray});
    EXPECT_EQ(field->stringValue(), u"shown at once");

    runFor(0.2);
    EXPECT_EQ(field->stringValue(), u"first");
    runFor(0.1);
    EXPECT_EQ(field->attributedStringValue(), (AttributedString{u"second", NamedColor::Gray}));
    runFor(0.3);
    EXPECT_EQ(field->alphaValue(), 1.0);
}

TEST_F(TranslationPopoverTest, AFieldGoneBeforeItsFadeEndsIsLeftAlone) {
    popover.setAnimatedStringValue(u"Hallo");
    field.reset();
    popover.popOverViewController.reset();
    runFor(0.6);
    EXPECT_EQ(shell.animator.groups().size(), 1u);
    popover.setAnimatedStringValue(u"Nobody sees this");
    popover.displayPopOverWithText(u"No content yet", {0, 0});
    EXPECT_EQ(latestPopover().properties().contentView, nullptr);
}

} // namespace
} // namespace velquin
