#include "capture/CharacterSets.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(ContainsLettersTest, LettersAndMarksOfAnyScriptCount) {
    struct Case {
        std::optional<std::u16string> string;
        bool expected;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {u"", false},
        {u"12 345,67 %", false},
        {u"\u00A0\t\n", false},
        {u"42a", true},
        {u"\u00E9", true},
        // A combining mark alone (category Mn).
        {u"\u0301", true},
        {u"\u0915\u093F", true},
        {u"\u6F22", true},
        // Outside the Basic Multilingual Plane: a letter, and a symbol that is not one.
        {u"\U0001D400", true},
        {u"\U0001F600", false},
        // A lone surrogate is no character at all.
        {std::u16string(1, u'\xD835'), false},
        {std::u16string(1, u'\xDC00'), false},
        // ... and does not hide the letter after it.
        {std::u16string{u'\xD835', u'a'}, true},
        {std::u16string{u'\xDC00', u'\xDC00', u'b'}, true},
        // Roman numeral twelve is a number (Nl), not a letter.
        {u"\u216B", false},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(containsLetters(testCase.string), testCase.expected)
            << (testCase.string ? testCase.string->size() : 0);
    }
}

TEST(TrimmingTest, WhiteSpaceAndLineEndsGoFromBothEndsOnly) {
    EXPECT_EQ(trimmingWhitespaceAndNewlines(u" \t\r\n\u00A0\u2028a b\n\u3000\u0085"), u"a b");
    EXPECT_EQ(trimmingWhitespaceAndNewlines(u" \n "), u"");
    EXPECT_EQ(trimmingWhitespaceAndNewlines(u"\U0001D400"), u"\U0001D400");
}

} // namespace
} // namespace velquin
