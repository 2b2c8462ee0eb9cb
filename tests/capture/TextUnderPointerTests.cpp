#include "capture/CaptureFixture.h"

namespace velquin {
namespace {

// Besides the fixture's editor, an application with no menus whose button lies beside the
// editor's window.
class TextUnderPointerTest : public CaptureFixture {
protected:
    TextUnderPointerTest() {
        button = &plain.addWindow(u"Settings", {{950, 100}, {300, 300}})
                      .addChild(u"AXButton")
                      .setFrame({{1000, 150}, {100, 50}});
    }

    static std::optional<std::u16string> capture() {
        return AccessibilityManager::getStringForCurrentUIElement();
    }

    SimApplication& plain = desktop.accessibility.addApplication(303, u"Plain");
    SimElement* button = nullptr;
    // Over neither window.
    const Point nowhere{1300, 800};
};

TEST_F(TextUnderPointerTest, TheCopiedSelectionWinsOverALongerValue) {
    EXPECT_EQ(capture(), u"Hello");
    EXPECT_EQ(processedElement().get(), textArea);
    EXPECT_EQ(editor.copyItem().pressCount(), 1);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

TEST_F(TextUnderPointerTest, ACopiedTextWithoutLettersLeavesItToTheAttributes) {
    editor.setDocument(u"2024-11-05 Hello world", 0, 10);
    EXPECT_EQ(capture(), u"Hello world");
    EXPECT_EQ(editor.copyItem().pressCount(), 1);
}

TEST_F(TextUnderPointerTest, TheLongestAttributeTextWithALetterWinsTheEarlierOnATie) {
    auto& radio = plain.applicationElement().addChild(u"AXRadioButton");
    radio.set(AXAttribute::title, {u"General"});
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, AXValue>> attributes;
        std::optional<std::u16string> expected;
    };
    const Case cases[] = {
        {"title alone", {{AXAttribute::title, {u"OK"}}}, u"OK"},
        {"longer help",
         {{AXAttribute::title, {u"OK"}}, {AXAttribute::help, {u"Confirms the change"}}},
         u"Confirms the change"},
        {"equal lengths",
         {{AXAttribute::value, {u"Hello"}}, {AXAttribute::description, {u"World"}}},
         u"Hello"},
        // Two characters outside the Basic Multilingual Plane are four code units, longer than
        // three letters.
        {"code units",
         {{AXAttribute::value, {u"\U0001D400\U0001D401"}}, {AXAttribute::title, {u"abc"}}},
         u"\U0001D400\U0001D401"},
        {"element value",
         {{AXAttribute::value, {radio.element()}}, {AXAttribute::title, {u"Tab"}}},
         u"<AXRadioButton: \u201CGeneral\u201D>"},
        {"checkbox", {{AXAttribute::value, {AXNumber{std::int64_t{1}}}}}, std::nullopt},
        {"no letters",
         {{AXAttribute::title, {u"12:30"}}, {AXAttribute::help, {u""}}},
         std::nullopt},
        // A described value counts like any text.
        {"a size", {{AXAttribute::description, {Size{3, 4}}}}, u"<AXSizeValue w=3 h=4>"},
    };
    pointAt({1010, 160});
    for (const auto& testCase : cases) {
        for (const auto* attribute : {AXAttribute::value, AXAttribute::title, AXAttribute::help,
                                      AXAttribute::description}) {
            button->remove(attribute);
        }
        for (const auto& [name, value] : testCase.attributes) {
            button->set(name, value);
        }
        EXPECT_EQ(capture(), testCase.expected) << testCase.name;
        EXPECT_EQ(processedElement().get(), button) << testCase.name;
    }
}

TEST_F(TextUnderPointerTest, WithNothingUnderThePointerTheFocusedWindowIsTaken) {
    editor.setDocument(u"Hello world", 0, 0);
    // Enabled, as some applications keep it with nothing selected.
    editor.copyItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{1}}});
    root.set(AXAttribute::focusedWindow, {window->element()});
    pointAt(nowhere);

    EXPECT_EQ(capture(), u"Untitled");
    EXPECT_TRUE(desktop.log.contains("At least we found a focused window "));
    EXPECT_EQ(processedElement().get(), window);
    // The Copy step went to the focused application.
    EXPECT_EQ(editor.copyItem().pressCount(), 1);
}

TEST_F(TextUnderPointerTest, WithoutAnyElementTheLastCapturedOneIsKept) {
    ASSERT_EQ(capture(), u"Hello");
    pointAt(nowhere);

    // The focused application has no focused window, then there is no focused application.
    EXPECT_EQ(capture(), std::nullopt);
    desktop.accessibility.setFocusedApplication(nullptr);
    EXPECT_EQ(capture(), std::nullopt);

    EXPECT_EQ(desktop.log.lines(), (std::vector<std::string>{"element is nil", "element is nil"}));
    EXPECT_EQ(processedElement().get(), textArea);
    EXPECT_EQ(editor.copyItem().pressCount(), 1);
}

TEST_F(TextUnderPointerTest, APointerOnTheTopEdgeOfTheScreenAsksForTheTopLeftCorner) {
    plain.addWindow(u"Corner", {{0, 0}, {50, 50}});
    desktop.pointer.moveTo({700, 900});
    EXPECT_EQ(capture(), u"Corner");
}

TEST_F(TextUnderPointerTest, TheActiveApplicationElementIsTheFocusedApplication) {
    const auto application = AccessibilityManager::getActiveApplicationElement();
    ASSERT_TRUE(application);
    EXPECT_EQ(SimElement::of(*application).get(), &root);

    desktop.accessibility.setFocusedApplication(nullptr);
    EXPECT_EQ(AccessibilityManager::getActiveApplicationElement(), std::nullopt);
}

} // namespace
} // namespace velquin
