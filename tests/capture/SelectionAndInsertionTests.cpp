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
    desktop.keyEventPoster.listen(
        editor.pid(), [&](const KeyEvent&) { seen.push_back(desktop.pasteboard.items()); });
    EXPECT_TRUE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"!", std::nullopt));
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
    EXPECT_EQ(editor.text(), u"Hallo world");
    EXPECT_EQ(desktop.runLoop.uptime(), uptime);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

TEST_F(SelectionAndInsertionTest, NothingToPasteIntoIsReportedNotPretendedAway) {
    const auto changeCount = desktop.pasteboard.changeCount();
    EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        std::nullopt, u"Hallo", std::nullopt));
    EXPECT_TRUE(desktop.log.contains("Nothing pasted: no application has the keyboard focus"));

    // A terminal-like element in front: no editable text, no Paste command, no keystroke.
    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    auto& terminal = window->addChild(u"AXUnknown");
    terminal.onSet(AXAttribute::value, [](const AXValue&) { return false; });
    editor.setFocusedElement(&terminal);
    EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        root.element(), u"x", std::nullopt));
    EXPECT_TRUE(desktop.log.contains("Nothing pasted: the application takes no text, has no "
                                     "enabled Paste command and no focused text to paste into"));
    EXPECT_TRUE(desktop.keyEventPoster.posted().empty());
    EXPECT_EQ(editor.text(), u"Hello world");
    expectUntouched(changeCount, 0);
}

} // namespace
} // namespace velquin
