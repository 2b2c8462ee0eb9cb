#include "backends/linux/atspi/TextUnitBoundaries.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// The text around the pointer, split where the character under it begins.
struct Around {
    const char* name;
    AXTextUnit unit;
    QString before;
    QString after;
    QString expected;
};

TEST(TextUnitBoundariesTest, TheUnitHoldingTheCharacterThatStartsTheSecondPart) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, a surrogate pair
    const Around cases[] = {
        {"first sentence", AXTextUnit::sentence, "Fi", "rst one. Second one.", "First one. "},
        {"middle sentence", AXTextUnit::sentence, "One. Tw", "o here. Three.", "Two here. "},
        {"last sentence", AXTextUnit::sentence, "One. Two. Thr", "ee.", "Three."},
        {"on the first character after a boundary", AXTextUnit::sentence, "One. ", "Two.", "Two."},
        {"on the blank ending a sentence", AXTextUnit::sentence, "One.", " Two.", "One. "},
        {"past the end", AXTextUnit::sentence, "One. Two.", "", "Two."},
        {"a line end ends a sentence", AXTextUnit::sentence, "Line one\nLine t", "wo\nLine three",
         "Line two\n"},
        {"on an emoji before the boundary", AXTextUnit::sentence, "Hi ", emoji + ". Bye now.",
         "Hi " + emoji + ". "},
        {"on an emoji after the boundary", AXTextUnit::sentence, "Hi. ", emoji + " Bye.",
         emoji + " Bye."},
        {"past an emoji at the very end", AXTextUnit::sentence, "Hi. Bye " + emoji, "",
         "Bye " + emoji},
        {"a terminal row", AXTextUnit::line, "$ make\nbuilt fi", "ne. all good\n\n",
         "built fine. all good"},
        {"on the line feed that ends a row", AXTextUnit::line, "$ make", "\nok", "$ make"},
        {"an empty row", AXTextUnit::line, "$ make\n", "\n\n", ""},
        {"no line feed around", AXTextUnit::line, "only o", "ne row", "only one row"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(textUnitAround(testCase.unit, testCase.before, testCase.after), testCase.expected)
            << testCase.name;
    }
}

} // namespace
} // namespace velquin
