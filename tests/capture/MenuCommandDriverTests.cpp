#include "capture/CaptureFixture.h"

#include <limits>

namespace velquin {
namespace {

// An application with menu bars built by each test; its items write at once when pressed.
class MenuCommandDriverTest : public CaptureFixture {
protected:
    // `count` top-level menus; returns the menus.
    static std::vector<SimElement*> addMenus(SimElement& menuBar, int count) {
        std::vector<SimElement*> menus;
        for (int index = 0; index < count; ++index) {
            menus.push_back(
                &SimApplication::addMenu(menuBar, u"Menu " + toUtf16(std::to_string(index))));
        }
        return menus;
    }
    SimElement& addCopyItem(SimElement& menu, std::u16string copies) {
        return SimApplication::addMenuItem(menu, u"Copy", u"C", 0, true).onPress([this, copies] {
            desktop.pasteboard.writeAsAnotherApplication({SimPasteboard::stringItem(copies)});
        });
    }
    std::optional<std::u16string> copyFrom(SimElement& element) {
        return AccessibilityManager::clickCopyMenuCommandForApplicationThatContainsAXElement(
            element.element());
    }

    SimApplication& other = desktop.accessibility.addApplication(202, u"Other");
    SimElement& control = other.addWindow(u"Window", {{0, 0}, {10, 10}}).addChild(u"AXButton");
};

TEST_F(MenuCommandDriverTest, CopyPressesTheItemOnceWaitsAndGivesThePasteboardBack) {
    const auto changeCount = desktop.pasteboard.changeCount();

    EXPECT_EQ(copyFrom(*textArea), u"Hello");

    EXPECT_EQ(editor.copyItem().pressCount(), 1);
    EXPECT_DOUBLE_EQ(desktop.runLoop.uptime(), 0.15);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
    EXPECT_GT(desktop.pasteboard.changeCount(), changeCount);
}

TEST_F(MenuCommandDriverTest, ADisabledCopyItemIsNotPressedAndThePasteboardIsUntouched) {
    editor.copyItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    const auto changeCount = desktop.pasteboard.changeCount();

    EXPECT_EQ(copyFrom(*textArea), std::nullopt);

    EXPECT_EQ(editor.copyItem().pressCount(), 0);
    EXPECT_EQ(desktop.pasteboard.items(), userItems());
    EXPECT_EQ(desktop.pasteboard.changeCount(), changeCount);
    EXPECT_DOUBLE_EQ(desktop.runLoop.uptime(), 0);
}

TEST_F(MenuCommandDriverTest, OnlyCommandAloneWithTheExactCharacterOnAnEnabledItemMatches) {
    struct Case {
        const char* name;
        std::optional<AXValue> cmdChar;
        std::optional<AXValue> modifiers;
        std::optional<AXValue> enabled;
        bool pressed;
    };
    const AXValue zero{AXNumber{std::int64_t{0}}};
    const AXValue one{AXNumber{std::int64_t{1}}};
    const Case cases[] = {
        {"matching", AXValue{u"C"}, zero, one, true},
        {"floating zero and one", AXValue{u"C"}, AXValue{AXNumber{0.0}}, AXValue{AXNumber{1.0}},
         true},
        {"lower case", AXValue{u"c"}, zero, one, false},
        {"shift and command", AXValue{u"C"}, AXValue{AXNumber{std::int64_t{1}}}, one, false},
        {"modifiers absent", AXValue{u"C"}, std::nullopt, one, false},
        {"modifiers as text", AXValue{u"C"}, AXValue{u"0"}, one, false},
        {"character absent", std::nullopt, zero, one, false},
        {"enabled absent", AXValue{u"C"}, zero, std::nullopt, false},
        {"enabled two", AXValue{u"C"}, zero, AXValue{AXNumber{std::int64_t{2}}}, false},
        {"enabled not a number", AXValue{u"C"}, zero,
         AXValue{AXNumber{std::numeric_limits<double>::quiet_NaN()}}, false},
        {"enabled past the integers", AXValue{u"C"}, zero, AXValue{AXNumber{1e300}}, false},
    };
    auto& menuBar = other.addMenuBar();
    auto& edit = *addMenus(menuBar, 4).back();
    for (const auto& testCase : cases) {
        auto& item = addCopyItem(edit, u"copied");
        const std::pair<const char*, const std::optional<AXValue>*> attributes[] = {
            {AXAttribute::menuItemCmdChar, &testCase.cmdChar},
            {AXAttribute::menuItemCmdModifiers, &testCase.modifiers},
            {AXAttribute::enabled, &testCase.enabled}};
        for (const auto& [name, value] : attributes) {
            if (*value) {
                item.set(name, **value);
            } else {
                item.remove(name);
            }
        }

        EXPECT_EQ(copyFrom(control).has_value(), testCase.pressed) << testCase.name;
        EXPECT_EQ(item.pressCount(), testCase.pressed ? 1 : 0) << testCase.name;
        // One item at a time: the next case must not find this one.
        item.remove(AXAttribute::menuItemCmdChar);
    }
}

TEST_F(MenuCommandDriverTest, OnlyTheFourthTopLevelMenuIsSearched) {
    auto& menuBar = other.addMenuBar();
    const auto menus = addMenus(menuBar, 6);
    auto& third = addCopyItem(*menus[2], u"third");
    auto& fifth = addCopyItem(*menus[4], u"fifth");
    EXPECT_EQ(copyFrom(control), std::nullopt);
    EXPECT_EQ(third.pressCount() + fifth.pressCount(), 0);

    auto& fourth = addCopyItem(*menus[3], u"fourth");
    EXPECT_EQ(copyFrom(control), u"fourth");
    EXPECT_EQ(fourth.pressCount(), 1);
}

TEST_F(MenuCommandDriverTest, AMenuBarWithFewerThanFourMenusYieldsNothing) {
    auto& menuBar = other.addMenuBar();
    auto& third = addCopyItem(*addMenus(menuBar, 3).back(), u"third");
    EXPECT_EQ(copyFrom(control), std::nullopt);
    EXPECT_EQ(third.pressCount(), 0);
    EXPECT_EQ(desktop.pasteboard.items(), userItems());
}

TEST_F(MenuCommandDriverTest, EveryMatchingItemIsPressedEachInsideItsOwnSnapshot) {
    auto& edit = *addMenus(other.addMenuBar(), 4).back();
    auto& first = addCopyItem(edit, u"first");
    std::vector<std::vector<SimPasteboardItem>> seenBySecond;
    auto& second = SimApplication::addMenuItem(edit, u"Copy", u"C", 0, true).onPress([&] {
        seenBySecond.push_back(desktop.pasteboard.items());
    });

    // The later press writes nothing, so the earlier one's text stands.
    EXPECT_EQ(copyFrom(control), u"first");
    EXPECT_EQ(first.pressCount(), 1);
    EXPECT_EQ(second.pressCount(), 1);
    // Each press finds the pasteboard cleared and waits on its own; and the second snapshot was
    // taken after the first restoration, or the first copy would be what came back.
    EXPECT_EQ(seenBySecond, (std::vector<std::vector<SimPasteboardItem>>{{}}));
    EXPECT_DOUBLE_EQ(desktop.runLoop.uptime(), 0.30);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));

    second.onPress([this] {
        desktop.pasteboard.writeAsAnotherApplication({SimPasteboard::stringItem(u"second")});
    });
    EXPECT_EQ(copyFrom(control), u"second");
}

TEST_F(MenuCommandDriverTest, TheFourthMenuOfEveryMenuBarIsSearched) {
    auto& inFirstBar = addCopyItem(*addMenus(other.addMenuBar(), 4).back(), u"first bar");
    other.applicationElement().addChild(u"AXToolbar");
    auto& inSecondBar = addCopyItem(*addMenus(other.addMenuBar(), 4).back(), u"second bar");

    EXPECT_EQ(copyFrom(control), u"second bar");
    EXPECT_EQ(inFirstBar.pressCount(), 1);
    EXPECT_EQ(inSecondBar.pressCount(), 1);
}

TEST_F(MenuCommandDriverTest, ACopyWrittenAfterTheWaitIsLostToTheCaptureButStaysOnThePasteboard) {
    editor.copyDelay = 0.2;

    EXPECT_EQ(copyFrom(*textArea), std::nullopt);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));

    desktop.runLoop.runFor(0.1);
    EXPECT_EQ(desktop.pasteboard.items(),
              (std::vector<SimPasteboardItem>{SimPasteboard::stringItem(u"Hello")}));
}

TEST_F(MenuCommandDriverTest, WhatThePasteboardHeldComesBackWhateverItWas) {
    desktop.pasteboard.writeAsAnotherApplication({});
    EXPECT_EQ(copyFrom(*textArea), u"Hello");
    EXPECT_TRUE(desktop.pasteboard.items().empty());

    // A type its writer cannot produce at save time is missing; the item's others are back.
    desktop.pasteboard.writeAsAnotherApplication({{{"public.png", PasteboardData{1, 2}},
                                                   {"com.example.promised", std::nullopt},
                                                   {PasteboardType::string, bytes("mine")}}});
    EXPECT_EQ(copyFrom(*textArea), u"Hello");
    EXPECT_EQ(desktop.pasteboard.items(),
              (std::vector<SimPasteboardItem>{{{"public.png", PasteboardData{1, 2}},
                                               {PasteboardType::string, bytes("mine")}}}));
}

TEST_F(MenuCommandDriverTest, WithoutAnApplicationAboveTheElementNothingIsPressed) {
    EXPECT_EQ(
        AccessibilityManager::clickCopyMenuCommandForApplicationThatContainsAXElement(std::nullopt),
        std::nullopt);

    // A top that is not an application element.
    root.set(AXAttribute::role, {u"AXGroup"});
    EXPECT_EQ(copyFrom(*textArea), std::nullopt);
    root.set(AXAttribute::role, {AXRole::application});

    // An ancestry that leads round in a circle ends instead of hanging.
    textArea->set(AXAttribute::parent, {textArea->element()});
    EXPECT_EQ(copyFrom(*textArea), std::nullopt);

    EXPECT_EQ(editor.copyItem().pressCount(), 0);
    EXPECT_EQ(desktop.pasteboard.items(), userItems());
}

TEST_F(MenuCommandDriverTest, AnApplicationThatHasQuitAnswersNothing) {
    editor.quit();
    EXPECT_EQ(copyFrom(*textArea), std::nullopt);
    EXPECT_EQ(editor.copyItem().pressCount(), 0);
    EXPECT_EQ(desktop.pasteboard.items(), userItems());
}

} // namespace
} // namespace velquin
