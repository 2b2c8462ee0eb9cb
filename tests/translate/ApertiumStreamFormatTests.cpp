#include "translate/ApertiumStreamFormat.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(ApertiumStreamFormatTest, ReservedCharactersAndBlanksGoInAndComeBack) {
    const struct {
        std::string text;
        std::string stream;
    } cases[] = {
        {"Hello world", "Hello world.[]"},
        {"Ends in a stop.", "Ends in a stop..[]"},
        {"a\\b ^c$ /d [e] {f} <g> @h", "a\\\\b \\^c\\$ \\/d \\[e\\] \\{f\\} \\<g\\> \\@h.[]"},
        {"one\n\ntwo", "one.[][\n\n]two.[]"},
        {"tab\there  two", "tab[\t]here[  ]two.[]"},
        {"a ~ b", "a [~] b.[]"},
        {"", ".[]"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(toApertiumStream(each.text), each.stream) << each.text;
        EXPECT_EQ(fromApertiumStream(each.stream), each.text) << each.text;
    }
}

TEST(ApertiumStreamFormatTest, AnAnswerWithStrayBracketsDoesNotLoseText) {
    EXPECT_EQ(fromApertiumStream("La casa.[][\n]es\\"), "La casa\nes\\");
    EXPECT_EQ(fromApertiumStream("[unclosed"), "unclosed");
}

} // namespace
} // namespace velquin
