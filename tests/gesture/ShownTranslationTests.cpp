#include "gesture/ShownTranslation.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(ShownTranslationTest, CutsLongTextsAndMakesZerosVisible) {
    struct Case {
        const char* name;
        std::u16string translation;
        std::u16string shown;
    };
    const std::u16string full(shownTranslationLimit, u'a');
    const std::u16string pair = u"\U0001F600";
    const Case cases[] = {
        {"empty", u"", u""},
        {"at the limit", full, full},
        {"one over", full + u"b", full + u"\u2026"},
        {"pair across the limit", full.substr(1) + pair, full.substr(1) + u"\u2026"},
        {"pair ending at the limit", full.substr(2) + pair + u"b",
         full.substr(2) + pair + u"\u2026"},
        {"accent past the limit", full.substr(1) + u"e\u0301", full.substr(1) + u"\u2026"},
        {"zeros", std::u16string(u"a\0b\0", 4), u"a\uFFFDb\uFFFD"},
        {"zero kept by the cut", std::u16string(1, u'\0') + full,
         u"\uFFFD" + full.substr(1) + u"\u2026"},
    };
    for (const auto& [name, translation, shown] : cases) {
        EXPECT_EQ(shownTranslation(translation), shown) << name;
    }
}

} // namespace
} // namespace velquin
