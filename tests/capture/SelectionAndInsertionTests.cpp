#include "capture/CaptureFixture.h"

namespace velquin {
namespace {

// An editor that exposes its document and selection, as GTK and Qt text views do, and takes
// text through its editable text; a label beside the text view; the menus of the fixture.
class SelectionAndInsertionTest : public CaptureFixture {
protected:
    SelectionAndInsertionTest() {
        textArea->remove(AXAttribute::value).setFrame({{0, 0}, {0, 0}});
        view = &editor.addTextView(*window, {{120, 200}, {700, 450}}, true);
        label = &window->addChild(u"AXStaticText")
                     .set(AXAttribute::value, AXValue{std::u16string(u"Line 1, Column 6")})
                     .setFrame({{120, 660}, {200, 30}});
        editor.pasteItem().onPress([this] { editor.pasteOverSelection(); });
    }

    // Nothing pressed, no time spent waiting, and not one pasteboard change.
    void expectUntouched(std::int64_t changeCount, double uptime) {
        EXPECT_EQ(editor.copyItem().pressCount(), 0);
        EXPECT_EQ(editor.pasteItem().pressCount(), 0);
        EXPECT_EQ(desktop.runLoop.uptime(), uptime);
        EXPECT_EQ(desktop.pasteboard.changeCount(), changeCount);
        EXPECT_EQ(desktop.pasteboard.items(), userItems());
    }

    SimElement* view = nullptr;
    SimElement* label = nullptr;
};

TEST_F(SelectionAndInsertionTest, TheSelectionIsReadWithoutCopyingWhereverThePointerRests) {
    const auto changeCount = desktop.pasteboard.changeCount();
    struct Case {
        const char* name;
        Point pointer;
        std::size_t selectionLength;
        std::optional<std::u16string> expected;
    };
    const Case cases[] = {
        {"over the selected text", {300, 300}, 5, u"Hello"},
        // The application's focused element holds the selection the pointer is not on.
        {"over a label", {150, 670}, 5, u"Hello"},
        {"nothing selected: the view's own text", {300, 300}, 0, u"Hello world"},
        {"nothing selected: the label's own text", {150, 670}, 0, u"Line 1, Column 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.setDocument(u"Hello world", 0, c.selectionLength);
        pointAt(c.pointer);
        EXPECT_EQ(AccessibilityManager::getStringForCurrentUIElement(), c.expected);
        expectUntouched(changeCount, 0);
    }
}

TEST_F(SelectionAndInsertionTest, AnElementWithoutASelectionToReadFallsBackToTheCopyCommand) {
    view->remove(AXAttribute::selectedText);
    editor.setFocusedElement(nullptr);
    EXPECT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Hello");
    EXPECT_EQ(editor.copyItem().pressCount(), 1);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

TEST_F(SelectionAndInsertionTest, EditableTextTakesThePasteOverTheSelectionOrAtTheCaret) {
    const auto changeCount = desktop.pasteboard.changeCount();
    ASSERT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Hello");

    EXPECT_TRUE(
        AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(u"Hallo"));
    EXPECT_EQ(editor.text(), u"Hallo world");
    // The caret is after the insertion now; the typing mode's paste goes there.
    EXPECT_TRUE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"!", std::nullopt));
    EXPECT_EQ(editor.text(), u"Hallo! world");
    expectUntouched(changeCount, 0);
}

TEST_F(SelectionAndInsertionTest, WithoutEditableTextThePasteCommandThenTheKeystrokeInsert) {
    // A view that says it is editable but takes no text through the interface.
    view->onSet(AXAttribute::selectedText, [](const AXValue&) { return false; });
    ASSERT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Hello");
    EXPECT_TRUE(
        AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(u"Hallo"));
    EXPECT_EQ(editor.text(), u"Hallo world");
    EXPECT_EQ(editor.pasteItem().pressCount(), 1);
    EXPECT_TRUE(desktop.keyEventPoster.posted().empty());

    // No Paste command either: the paste keystroke goes to the editor, the text on the
    // pasteboard while it reads it, and the user's items come back afterwards.
    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    std::vector<std::vector<SimPasteboardItem>> seen;
    desktop.keyEventPoster.listen(editor.pid(), [&](const KeyEvent&) {
        seen.push_back(desktop.pasteboard.items());
        editor.replaceSelection(desktop.pasteboard.readStrings()->front());
    });
    EXPECT_TRUE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"!", std::nullopt));
    EXPECT_EQ(editor.text(), u"Hallo! world");
    ASSERT_EQ(desktop.keyEventPoster.posted().size(), 1u);
    const auto& posted = desktop.keyEventPoster.posted().front();
    EXPECT_EQ(posted.pid, editor.pid());
    EXPECT_EQ(posted.event.keyCode, 9);
    EXPECT_EQ(posted.event.modifierFlags, ModifierFlags::Command);
    EXPECT_EQ(seen,
              (std::vector<std::vector<SimPasteboardItem>>{{SimPasteboard::stringItem(u"!")}}));
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));

    // A keystroke that could not be sent pasted nothing, and nothing waits for it.
    desktop.keyEventPoster.refuse();
    const auto uptime = desktop.runLoop.uptime();
    EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"?", std::nullopt));
    EXPECT_TRUE(desktop.log.contains("Nothing pasted: the paste keystroke could not be sent"));
    EXPECT_EQ(editor.text(), u"Hallo! world");
    EXPECT_EQ(desktop.runLoop.uptime(), uptime);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

// Wherever the user could type: an address bar (a combo box), an editable page area, a section
// of a mail body; with no EditableText and no Paste command, the keystroke puts the text there.
TEST_F(SelectionAndInsertionTest, AnyEditableFocusedElementTakesThePasteKeystroke) {
    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    for (const char16_t* role : {u"AXPopUpButton", u"AXWebArea", u"AXGroup", u"AXTextField"}) {
        SCOPED_TRACE(toUtf8(role));
        std::u16string shown = u"https://";
        auto& field = window->addChild(role).setComputed(
            AXAttribute::value, [&shown] { return std::optional<AXValue>(AXValue{shown}); });
        field.onSet(AXAttribute::value, [](const AXValue&) { return true; });
        editor.setFocusedElement(&field);
        desktop.keyEventPoster.listen(editor.pid(), [&](const KeyEvent&) {
            shown += desktop.pasteboard.readStrings()->front();
        });
        EXPECT_TRUE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
            root.element(), u"example.org", std::nullopt));
        EXPECT_EQ(shown, u"https://example.org");
        EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
        editor.setFocusedElement(nullptr);
    }
    EXPECT_EQ(desktop.keyEventPoster.posted().size(), 4u);
}

// An application may take the press or the keystroke and do nothing with it; where the focused
// element shows its text, the paste counts only when the translation is there afterwards.
TEST_F(SelectionAndInsertionTest, APasteCountsOnlyWhereTheTextShowsIt) {
    view->onSet(AXAttribute::selectedText, [](const AXValue&) { return false; });
    editor.pasteItem().onPress([] {});
    EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"Hallo", std::nullopt));
    EXPECT_TRUE(
        desktop.log.contains("Nothing pasted: the Paste command left the focused text as it was"));
    EXPECT_TRUE(desktop.keyEventPoster.posted().empty());

    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"Hallo", std::nullopt));
    EXPECT_TRUE(desktop.log.contains(
        "Nothing pasted: the paste keystroke left the focused text as it was"));
    EXPECT_EQ(editor.text(), u"Hello world");

    // The same translation over the same selected text changes nothing and is in place.
    editor.setDocument(u"Hallo world", 0, 5);
    EXPECT_TRUE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"Hallo", std::nullopt));

    // A focused element that shows no text is taken on trust.
    view->remove(AXAttribute::value);
    EXPECT_TRUE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"Hallo", std::nullopt));
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

// Caret in field B, pointer over field A: with nothing selected the paste goes where the user
// types, B; a selection in A is what the translation replaces.
TEST_F(SelectionAndInsertionTest, WithNothingSelectedTheFocusedElementTakesThePaste) {
    struct Field {
        SimElement* element = nullptr;
        std::u16string text;
        std::u16string selected;
    };
    Field a{nullptr, u"Name", u""};
    Field b{nullptr, u"City", u""};
    double x = 300;
    for (auto* field : {&a, &b}) {
        field->element =
            &window->addChild(AXRole::textField)
                 .setFrame({{x, 680}, {100, 20}})
                 .setComputed(AXAttribute::value,
                              [field] { return std::optional<AXValue>(AXValue{field->text}); })
                 .setComputed(AXAttribute::selectedText,
                              [field] { return std::optional<AXValue>(AXValue{field->selected}); });
        field->element->onSet(AXAttribute::selectedText, [field](const AXValue& value) {
            field->text += *value.get<std::u16string>();
            field->selected.clear();
            return true;
        });
        x += 200;
    }
    editor.setDocument(u"", 0, 0);
    editor.setFocusedElement(b.element);
    pointAt({350, 690});
    ASSERT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Name");

    EXPECT_TRUE(
        AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(u"!"));
    EXPECT_EQ(a.text, u"Name");
    EXPECT_EQ(b.text, u"City!");

    a.selected = u"Name";
    EXPECT_TRUE(
        AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(u"?"));
    EXPECT_EQ(a.text, u"Name?");
    EXPECT_EQ(b.text, u"City!");
}

// With nothing selected, a focused list's Copy still copies its selected row, so the Copy step
// runs; an editable text's Copy would copy what the user did not select (KTextEditor copies the
// caret's line), so it is not pressed where the focus or the pointer is on one, and the text's
// own value is taken.
TEST_F(SelectionAndInsertionTest, AnEmptySelectionLeavesTheCopyStepToRunUnlessTheTextIsEditable) {
    auto& list = window->addChild(u"AXList")
                     .set(AXAttribute::selectedText, AXValue{std::u16string()})
                     .setFrame({{300, 680}, {100, 20}});
    auto& text = window->addChild(u"AXTextArea")
                     .set(AXAttribute::value, AXValue{std::u16string(u"Line one")})
                     .set(AXAttribute::selectedText, AXValue{std::u16string()})
                     .onSet(AXAttribute::value, [](const AXValue&) { return true; })
                     .setFrame({{500, 680}, {100, 20}});
    editor.setDocument(u"", 0, 0);
    editor.copyItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{1}}}).onPress([this] {
        desktop.pasteboard.writeAsAnotherApplication({SimPasteboard::stringItem(u"Row 2")});
    });
    const struct {
        const char* focused;
        SimElement* element;
        Point pointer;
        std::u16string captured;
        int copyPresses;
    } cases[] = {
        {"a list", &list, {150, 670}, u"Row 2", 1},
        {"an editable text", &text, {550, 690}, u"Line one", 0},
        {"a list, the pointer over an editable text", &list, {550, 690}, u"Line one", 0},
    };
    for (const auto& each : cases) {
        editor.setFocusedElement(each.element);
        const int pressesBefore = editor.copyItem().pressCount();
        pointAt(each.pointer);
        EXPECT_EQ(AccessibilityManager::getStringForCurrentUIElement(), each.captured)
            << each.focused;
        EXPECT_EQ(editor.copyItem().pressCount() - pressesBefore, each.copyPresses) << each.focused;
        EXPECT_EQ(desktop.pasteboard.items(), restored(userItems())) << each.focused;
    }
}

// Each reason a paste cannot happen is said as it is.
TEST_F(SelectionAndInsertionTest, NothingToPasteIntoIsReportedNotPretendedAway) {
    const auto changeCount = desktop.pasteboard.changeCount();
    EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        std::nullopt, u"Hallo", std::nullopt));
    EXPECT_TRUE(desktop.log.contains("Nothing pasted: no application has the keyboard focus"));

    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    auto& terminal = window->addChild(AXRole::terminal);
    terminal.onSet(AXAttribute::value, [](const AXValue&) { return false; });
    auto& list = window->addChild(u"AXList");
    struct Case {
        const char* name;
        SimElement* focused;
        std::string log;
    };
    const Case cases[] = {
        {"a terminal", &terminal,
         "Nothing pasted: the focused element is a terminal, which would take the paste "
         "keystroke as input"},
        {"a list", &list,
         "Nothing pasted: Editor has no enabled Paste command and its focused element is not "
         "editable"},
        {"no focused element", nullptr,
         "Nothing pasted: Editor has no enabled Paste command and no focused element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.setFocusedElement(c.focused);
        EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
            root.element(), u"x", std::nullopt));
        EXPECT_TRUE(desktop.log.contains(c.log));
    }

    // A program whose window has the focus but which offers no elements (on Linux: not on the
    // accessibility bus, as xterm).
    root.remove(AXAttribute::focusedUIElement);
    EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"x", std::nullopt));
    EXPECT_TRUE(desktop.log.contains("Nothing pasted: Editor is not on the accessibility bus"));

    EXPECT_TRUE(desktop.keyEventPoster.posted().empty());
    EXPECT_EQ(editor.text(), u"Hello world");
    expectUntouched(changeCount, 0);
}

} // namespace
} // namespace velquin
