#include "translate/UrlEncode.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(UrlEncodeTest, KeepsUnreservedBytesAndEscapesEveryOther) {
    const struct {
        std::u16string text;
        std::string encoded;
    } cases[] = {
        {u"a b&c", "a+b%26c"},
        {u"\u00E9", "%C3%A9"},
        {u"+", "%2B"},
        {u"-._~", "-._~"},
        {u"AZaz09", "AZaz09"},
        {u"", ""},
        {u"*/?#%=", "%2A%2F%3F%23%25%3D"},
        {u"\U0001F60B", "%F0%9F%98%8B"},
        {u"\n\x7F", "%0A%7F"},
        // A lone surrogate is encoded as U+FFFD.
        {std::u16string(u"x\xD83D"), "x%EF%BF%BD"},
        // U+0000 ends the text.
        {std::u16string(u"ab\0cd", 5), "ab"},
        {std::u16string(u"\0", 1), ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(urlEncode(each.text), each.encoded) << each.encoded;
    }
}

} // namespace
} // namespace velquin
