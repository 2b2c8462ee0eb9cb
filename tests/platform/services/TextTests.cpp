#include "platform/services/Text.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(TextTest, RoundTripsEveryPlane) {
    const std::u16string text = u"a\u00E9\u4E2D\U0001F60B";
    EXPECT_EQ(toUtf8(text), "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x8B");
    EXPECT_EQ(toUtf16(toUtf8(text)), text);
    EXPECT_EQ(decodeUtf8(toUtf8(text)), text);
}

TEST(TextTest, LoneSurrogatesAndInvalidBytesBecomeReplacementCharacters) {
    EXPECT_EQ(toUtf8(std::u16string(u"x\xD83D")), "x\xEF\xBF\xBD");
    EXPECT_EQ(toUtf8(std::u16string(u"\xDE00y")), "\xEF\xBF\xBDy");
    EXPECT_EQ(toUtf16("a\xFF"
                      "b"),
              u"a\uFFFDb");
    EXPECT_FALSE(decodeUtf8("a\xFF"));
    EXPECT_FALSE(decodeUtf8("\xC3"));
    EXPECT_EQ(decodeUtf8(""), u"");
}

TEST(TextTest, APrefixWithinABytesLimitNeverEndsInsideASequence) {
    const std::string text = "ab\xC3\xA9\xF0\x9F\x98\x8B";
    const struct {
        std::size_t maxBytes;
        std::string_view prefix;
    } cases[] = {{0, ""},           {2, "ab"}, {3, "ab"}, {4, "ab\xC3\xA9"},
                 {7, "ab\xC3\xA9"}, {8, text}, {99, text}};
    for (const auto& each : cases) {
        EXPECT_EQ(utf8PrefixWithin(text, each.maxBytes), each.prefix) << each.maxBytes;
    }
}

} // namespace
} // namespace velquin
