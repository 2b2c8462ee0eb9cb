#include "capture/CaptureFixture.h"

namespace velquin {
namespace {

// A text view over the fixture's editor that exposes its selection, laid out on one row from
// x 120, each UTF-16 code unit 10 points wide, between y 150 and 170.
class SentenceUnderPointerTest : public CaptureFixture {
protected:
    SentenceUnderPointerTest() {
        view = &editor.addTextView(*window, {{120, 150}, {700, 500}}, true);
        view->set(AXAttribute::title, AXValue{std::u16string(u"Notes on the meeting")});
    }

    void show(const std::u16string& text, std::vector<AXRange> sentences,
              std::vector<AXRange> lines = {}) {
        editor.setDocument(text, 0, 0);
        const auto length = static_cast<std::int64_t>(text.size());
        view->setTextLayout({[length](Point point) -> std::optional<std::int64_t> {
                                 const auto index = static_cast<std::int64_t>(point.x - 120) / 10;
                                 if (point.y < 150 || point.y >= 170 || index < 0 ||
                                     index >= length) {
                                     return std::nullopt;
                                 }
                                 return index;
                             },
                             std::move(sentences), std::move(lines)});
    }
    void pointAtUnit(std::int64_t index) {
        pointAt({120 + 10.0 * static_cast<double>(index) + 5, 160});
    }

    static std::optional<std::u16string> capture() {
        return AccessibilityManager::getStringForCurrentUIElement();
    }

    SimElement* view = nullptr;
};

const std::u16string threeSentences = u"First one. Second one here. Last one.";
const std::vector<AXRange> threeRanges = {{0, 11}, {11, 17}, {28, 9}};

TEST_F(SentenceUnderPointerTest, TheSentenceAtTheCharacterUnderThePointer) {
    struct Case {
        const char* name;
        std::int64_t index;
        std::u16string expected;
    };
    const Case cases[] = {
        {"first sentence", 2, u"First one."},
        {"middle sentence", 15, u"Second one here."},
        {"last sentence, last character", 36, u"Last one."},
        {"the blank that ends a sentence", 10, u"First one."},
        {"the first character after a boundary", 11, u"Second one here."},
    };
    show(threeSentences, threeRanges);
    for (const auto& testCase : cases) {
        pointAtUnit(testCase.index);
        EXPECT_EQ(capture(), testCase.expected) << testCase.name;
        EXPECT_EQ(processedElement().get(), view) << testCase.name;
    }
    EXPECT_EQ(editor.copyItem().pressCount(), 0);
}

// What lies under the pointer has no letter: nothing to translate, not the whole text instead.
TEST_F(SentenceUnderPointerTest, ASentenceWithoutLettersIsNoText) {
    show(u"12. 34. Some fine words.", {{0, 4}, {4, 4}, {8, 16}});
    pointAtUnit(1);
    EXPECT_EQ(capture(), std::nullopt);
    EXPECT_EQ(processedElement().get(), view);
}

// Where the sentence cannot be had, or is all there is, the element's texts decide as before.
TEST_F(SentenceUnderPointerTest, OtherwiseTheElementsTextsDecide) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<AXRange> sentences;
        Point pointer;
        std::u16string expected;
    };
    const Case cases[] = {
        // The title is longer than the one sentence and wins, as for any short text.
        {"one sentence", u"Hi there.", {{0, 9}}, {145, 160}, u"Notes on the meeting"},
        {"one sentence with blanks around",
         u"  A long sentence here.\n",
         {{0, 24}},
         {145, 160},
         u"  A long sentence here.\n"},
        {"no character under the pointer", threeSentences, threeRanges, {145, 400}, threeSentences},
        {"the toolkit tells no sentence", threeSentences, {}, {145, 160}, threeSentences},
    };
    for (const auto& testCase : cases) {
        show(testCase.text, testCase.sentences);
        pointAt(testCase.pointer);
        EXPECT_EQ(capture(), testCase.expected) << testCase.name;
    }
}

TEST_F(SentenceUnderPointerTest, ASelectionStillWins) {
    show(threeSentences, threeRanges);
    editor.setDocument(threeSentences, 28, 4);
    pointAtUnit(2);
    EXPECT_EQ(capture(), u"Last");
}

// Text is counted in UTF-16 code units: a pair stays whole and a lone surrogate passes as it is.
TEST_F(SentenceUnderPointerTest, SurrogatesAroundTheBoundary) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<AXRange> sentences;
        std::int64_t index;
        std::u16string expected;
    };
    const Case cases[] = {
        {"on the low half of a pair before the boundary",
         u"Hi \U0001F600. Bye \U0001F600 now.",
         {{0, 7}, {7, 11}},
         4,
         u"Hi \U0001F600."},
        {"on the high half of a pair after the boundary",
         u"Hi \U0001F600. \U0001F600 Bye.",
         {{0, 7}, {7, 7}},
         7,
         u"\U0001F600 Bye."},
        {"a lone high surrogate ends the sentence",
         u"Ab\xD83D. Cd ef.",
         {{0, 5}, {5, 6}},
         1,
         u"Ab\xD83D."},
        {"a lone low surrogate starts the sentence",
         u"Ab. \xDE00"
         u"Cd ef.",
         {{0, 4}, {4, 7}},
         4,
         u"\xDE00"
         u"Cd ef."},
    };
    for (const auto& testCase : cases) {
        show(testCase.text, testCase.sentences);
        pointAtUnit(testCase.index);
        EXPECT_EQ(capture(), testCase.expected) << testCase.name;
    }
}

// A terminal's screen is one text of rows: the row under the pointer, joined across soft wraps
// where the toolkit tells them, not a sentence running across rows.
TEST_F(SentenceUnderPointerTest, InATerminalTheLineUnderThePointer) {
    editor.setDocument(u"", 0, 0);
    auto& terminal = window->addChild(AXRole::terminal).setFrame({{120, 150}, {700, 500}});
    const std::u16string screen = u"$ make. It\nbuilt fine. all good\n\n\n";
    terminal.set(AXAttribute::value, AXValue{screen});
    terminal.setTextLayout({[](Point point) -> std::optional<std::int64_t> {
                                return static_cast<std::int64_t>(point.x - 120) / 10;
                            },
                            {{0, 10}, {10, 12}, {22, 12}},
                            {{0, 11}, {11, 21}, {32, 1}, {33, 1}}});
    pointAtUnit(14);
    EXPECT_EQ(capture(), u"built fine. all good");
    EXPECT_EQ(processedElement().get(), &terminal);
    // An empty row has nothing to translate, rather than the whole screen.
    pointAtUnit(32);
    EXPECT_EQ(capture(), std::nullopt);
}

} // namespace
} // namespace velquin
