#include "capture/CharacterBoundaryCut.h"
#include "capture/TextCapture.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

std::u16string letters(std::size_t count) {
    return std::u16string(count, u'a');
}

std::u16string repeated(const std::u16string& text, std::size_t count) {
    std::u16string all;
    for (std::size_t i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

TEST(CharacterBoundaryCutTest, CutsBeforeTheCharacterThatWouldCrossTheLimit) {
    constexpr std::size_t limit = translatedTextLimit;
    const std::u16string grinning = u"\U0001F600";
    // Thumbs up with a skin tone: two pairs.
    const std::u16string thumbsUp = u"\U0001F44D\U0001F3FD";
    // White flag, variation selector, zero width joiner, rainbow.
    const std::u16string rainbowFlag = u"\U0001F3F3\uFE0F\u200D\U0001F308";
    // Woman, skin tone, zero width joiner, laptop.
    const std::u16string technologist = u"\U0001F469\U0001F3FF\u200D\U0001F4BB";
    const std::u16string accentedE = u"e\u0301";
    const std::u16string germany = u"\U0001F1E9\U0001F1EA";
    const std::u16string france = u"\U0001F1EB\U0001F1F7";
    struct Case {
        const char* name;
        std::u16string text;
        std::size_t kept;
        std::size_t limit = translatedTextLimit;
    };
    const Case cases[] = {
        {"ASCII at the limit", letters(limit), limit},
        {"ASCII one past the limit", letters(limit + 1), limit},
        {"a pair across the limit", letters(limit - 1) + grinning + u"b", limit - 1},
        {"a pair ending at the limit", letters(limit - 2) + grinning + u"b", limit},
        {"a pair starting at the limit", letters(limit) + grinning, limit},
        {"a skin tone past the limit", letters(limit - 2) + thumbsUp, limit - 2},
        {"a skin tone across the limit", letters(limit - 3) + thumbsUp, limit - 3},
        {"a joined flag's last part past the limit", letters(limit - 4) + rainbowFlag, limit - 4},
        {"a joined flag's joiner at the limit", letters(limit - 3) + rainbowFlag, limit - 3},
        {"a joined person's last part past the limit", letters(limit - 5) + technologist,
         limit - 5},
        {"a combining accent past the limit", letters(limit - 1) + accentedE, limit - 1},
        {"a combining accent ending at the limit", letters(limit - 2) + accentedE + u"b", limit},
        {"a flag's second symbol past the limit", letters(limit - 2) + germany, limit - 2},
        // The symbols pair up from the start of the run: France's first one starts a flag.
        {"two flags meeting at the limit", letters(limit - 4) + germany + france, limit},
        {"pairs only", repeated(grinning, limit), limit},
        // A single character longer than the limit is cut between code points rather than
        // lost whole.
        {"one letter with more marks than the limit", u"e" + std::u16string(limit, u'\u0301'),
         limit},
        {"a person longer than the limit", technologist, 5, 6},
        {"a pair longer than the limit", grinning, 0, 1},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(lengthCutAtCharacterBoundary(testCase.text, testCase.limit), testCase.kept)
            << testCase.name;
    }
}

} // namespace
} // namespace velquin
