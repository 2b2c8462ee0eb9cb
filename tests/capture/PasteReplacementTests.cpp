#include "backends/sim/SimBooksReader.h"
#include "capture/CaptureFixture.h"

namespace velquin {
namespace {

class PasteReplacementTest : public CaptureFixture {
protected:
    PasteReplacementTest() {
        // What the editor finds on the pasteboard at each press of Paste.
        auto& paste = editor.pasteItem();
        paste.onPress([this] {
            seenAtPress.push_back(desktop.pasteboard.items());
            editor.pasteOverSelection();
        });
    }

    static void pasteIntoLastCapture(const std::u16string& text) {
        AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(text);
    }
    void expectNothingHappened(std::int64_t changeCount) {
        desktop.runLoop.runFor(1);
        EXPECT_EQ(editor.pasteItem().pressCount(), 0);
        EXPECT_EQ(editor.text(), u"Hello world");
        EXPECT_EQ(desktop.pasteboard.items(), userItems());
        EXPECT_EQ(desktop.pasteboard.changeCount(), changeCount);
    }

    std::vector<std::vector<SimPasteboardItem>> seenAtPress;
};

TEST_F(PasteReplacementTest,
       ThePasteReplacesTheSelectionOfTheLastCaptureAndGivesThePasteboardBack) {
    ASSERT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Hello");
    const double before = desktop.runLoop.uptime();

    pasteIntoLastCapture(u"Hallo");

    EXPECT_EQ(editor.text(), u"Hallo world");
    EXPECT_DOUBLE_EQ(desktop.runLoop.uptime() - before, 0.15);
    // Only the plain text was offered.
    EXPECT_EQ(seenAtPress,
              (std::vector<std::vector<SimPasteboardItem>>{{SimPasteboard::stringItem(u"Hallo")}}));
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

TEST_F(PasteReplacementTest, NothingHappensBeforeAnyCaptureHasFoundAnElement) {
    // Under CTest each test has a process of its own. Run together, the element an earlier test
    // left belongs to a desktop that is gone, and answers nothing either.
    const auto changeCount = desktop.pasteboard.changeCount();
    pasteIntoLastCapture(u"Hallo");
    expectNothingHappened(changeCount);
}

TEST_F(PasteReplacementTest, NothingHappensWhenTheApplicationHasQuitOrCannotPaste) {
    ASSERT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Hello");
    const auto changeCount = desktop.pasteboard.changeCount();

    // A read-only view: Paste is disabled.
    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    pasteIntoLastCapture(u"Hallo");
    expectNothingHappened(changeCount);

    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{1}}});
    editor.quit();
    pasteIntoLastCapture(u"Hallo");
    expectNothingHappened(changeCount);
}

TEST_F(PasteReplacementTest, PastingIntoAnApplicationTakesOnlyTheApplicationElementItself) {
    const auto changeCount = desktop.pasteboard.changeCount();
    AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(std::nullopt, u"Hallo",
                                                                       std::nullopt);
    AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(window->element(), u"Hallo",
                                                                       std::nullopt);
    expectNothingHappened(changeCount);

    AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(root.element(), u"Hallo",
                                                                       std::nullopt);
    desktop.runLoop.runFor(1);
    EXPECT_EQ(editor.text(), u"Hallo world");
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

TEST_F(PasteReplacementTest, AnApplicationThatReadsAfterTheWaitPastesTheUsersItems) {
    editor.pasteDelay = 0.2;
    AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(root.element(), u"Hallo",
                                                                       std::nullopt);
    desktop.runLoop.runFor(1);
    EXPECT_EQ(editor.text(), u"the user's text world");
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

TEST_F(PasteReplacementTest, TwoPasteItemsPasteTheTextTwice) {
    SimApplication::addMenuItem(editor.editMenu(), u"Paste Again", u"V", 0, true).onPress([this] {
        seenAtPress.push_back(desktop.pasteboard.items());
        editor.pasteOverSelection();
    });
    AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(root.element(), u"Hallo",
                                                                       std::nullopt);
    EXPECT_EQ(editor.text(), u"HalloHallo world");
    EXPECT_EQ(seenAtPress.size(), 2u);
    EXPECT_DOUBLE_EQ(desktop.runLoop.uptime(), 0.30);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
}

} // namespace
} // namespace velquin
