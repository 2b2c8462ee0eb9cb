#include "backends/sim/SimBooksReader.h"
#include "capture/BooksTextCleaning.h"
#include "capture/CaptureFixture.h"

namespace velquin {
namespace {

TEST(CleanedBooksTextTest, KeepsTheTrimmedExcerptBeforeTheLastBlankLineWithoutItsMarks) {
    struct Case {
        std::u16string copied;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"\u201CBonjour le monde\u201D\n\nExcerpt From\nLe Livre", u"Bonjour le monde"},
        {u"\u00A0 \u201CHi\u201D \t\r\n\n\nCitation", u"Hi"},
        // The cut is at the last blank line, so the first one stays.
        {u"\u201COne\n\nTwo\u201D\n\nCitation", u"One\n\nTwo"},
        // Without a blank line nothing is touched, not even the white space.
        {u"  one line\nand another \n", u"  one line\nand another \n"},
        {u"\u201C\u201D\n\nCitation", u""},
        {u" x \n\nCitation", u""},
        {u"\n\nCitation", u""},
        // Characters are counted in UTF-16 code units.
        {u"\U0001D400\n\nCitation", u""},
        {u"\u201C\U0001D400\u201D\n\n", u"\U0001D400"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(cleanedBooksText(testCase.copied), testCase.expected) << toUtf8(testCase.copied);
    }
}

class BooksReaderCaptureTest : public CaptureFixture {
protected:
    BooksReaderCaptureTest() {
        desktop.workspace.setRunningApplications(
            {{editor.pid(), "com.example.editor", false}, {booksPid, "com.apple.iBooksX", true}});
        reader.copiedText = u"\u201CBonjour\u201D\n\nExcerpt From\nLe Livre";
    }

    static constexpr int booksPid = 555;
    SimBooksReader reader{desktop.keyEventPoster, desktop.runLoop, desktop.pasteboard, booksPid};
};

TEST_F(BooksReaderCaptureTest, PostsEscapeThenCommandCWaitsOnceAndGivesThePasteboardBack) {
    ASSERT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Hello");
    desktop.runLoop.runFor(2);
    const double start = desktop.runLoop.uptime();

    EXPECT_EQ(AccessibilityManager::getStringForBooksApp(), u"Bonjour");

    KeyEvent escape;
    escape.keyCode = KeyCode::Escape;
    escape.modifierFlags = ModifierFlags::Command;
    escape.timestamp = start;
    KeyEvent commandC = escape;
    commandC.keyCode = KeyCode::C;
    commandC.characters = u"c";
    commandC.charactersIgnoringModifiers = u"c";
    EXPECT_EQ(desktop.keyEventPoster.posted(),
              (std::vector<SimKeyEventPoster::Posted>{{booksPid, escape}, {booksPid, commandC}}));
    EXPECT_DOUBLE_EQ(desktop.runLoop.uptime() - start, 0.15);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
    // The Books capture leaves the element of the last capture alone.
    EXPECT_EQ(processedElement().get(), textArea);
}

TEST_F(BooksReaderCaptureTest, NothingCopiedInTimeGivesNoValueAndTheUsersItems) {
    reader.copiedText.reset();
    EXPECT_EQ(AccessibilityManager::getStringForBooksApp(), std::nullopt);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));

    // A copy that comes after the wait stays on the pasteboard.
    reader.copiedText = u"late";
    reader.copyDelay = 0.2;
    EXPECT_EQ(AccessibilityManager::getStringForBooksApp(), std::nullopt);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
    desktop.runLoop.runFor(0.1);
    EXPECT_EQ(desktop.pasteboard.items(),
              (std::vector<SimPasteboardItem>{SimPasteboard::stringItem(u"late")}));
}

TEST_F(BooksReaderCaptureTest, APasteAfterABooksCaptureGoesToTheApplicationOfTheLastCapture) {
    ASSERT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Hello");
    ASSERT_EQ(AccessibilityManager::getStringForBooksApp(), u"Bonjour");

    AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(u"Bonjour");

    EXPECT_EQ(editor.text(), u"Bonjour world");
}

} // namespace
} // namespace velquin
