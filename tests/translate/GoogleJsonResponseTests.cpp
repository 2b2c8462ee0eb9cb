#include "backends/sim/SimLog.h"
#include "platform/services/Text.h"
#include "translate/GoogleTranslateByURL.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

std::optional<std::u16string> parse(const std::u16string& reply,
                                    std::optional<std::u16string>* language, Log& log) {
    return GoogleTranslateByURL::parseGoogleJSONResponseIntoReadableString(reply, language, log);
}

std::u16string nested(std::size_t depth) {
    return std::u16string(depth, u'[') + std::u16string(depth, u']');
}

TEST(GoogleJsonResponseTest, ReadsTheSegmentsAndTheLanguage) {
    using Text = std::optional<std::u16string>;
    const struct {
        std::u16string reply;
        Text translation;
        Text language;
    } cases[] = {
        {uR"([[["Hallo","Hello",null,null,10]],null,"en"])", u"Hallo", u"en"},
        // Empty slots, filled by the two passes.
        {uR"([[["Hallo","Hello",,,10]],,"en"])", u"Hallo", u"en"},
        {uR"([[["Guten ","Good ",null,null,3],["Tag","day",null,null,3]],null,"en"])", u"Guten Tag",
         u"en"},
        {uR"([[["Hallo","Hello",null,null,1,null,null,null,null]]])", u"Hallo", Text()},
        {uR"([[["Gr\u00fc\u00dfe \ud83d\ude0b","x",null,null,1.5]],null,"de"])",
         u"Gr\u00FC\u00DFe \U0001F60B", u"de"},
        // Texts that are all empty still make a translation.
        {uR"([[["","",null,null,1],["","",null,null,1]],null,"en"])", u"", u"en"},
        // Anything that is not a segment is skipped.
        {uR"([[1,"x",null,{},["A","a",null,null,1],["B","b",null,null,1,null],[null,"c",null,null,1],["C",2,null,null,1],["D","d",null,null,"1"],["E","e",null,null,true]]])",
         u"A", Text()},
        // The language is kept even when no segment is found.
        {uR"([[["Hallo","Hello",null,null,10,null]],null,"en"])", Text(), u"en"},
        {uR"([[[null,"Hello",null,null,10]],null,"en"])", Text(), u"en"},
        {uR"([[["Hallo","Hello",null,null,10]],null,7])", u"Hallo", Text()},
        {uR"([[["Hallo","Hello",null,null,10]],"en"])", u"Hallo", Text()},
        // Commas inside strings are the translation's own, escaped quotes included.
        {uR"([[["a,,b \",,\" c","x",,,1]]])", u"a,,b \",,\" c", Text()},
        {uR"([[["Hallo","Hello",,,,10]],,,"en"])", Text(), Text()},
        {uR"([[["Hallo","Hello",null,null,10]],null,"en"]   )", u"Hallo", u"en"},
    };
    for (const auto& each : cases) {
        SimLog log;
        std::optional<std::u16string> language = u"stale";
        EXPECT_EQ(parse(each.reply, &language, log), each.translation) << toUtf8(each.reply);
        EXPECT_EQ(language, each.language) << toUtf8(each.reply);
    }
}

TEST(GoogleJsonResponseTest, SaysWhyNothingWasFound) {
    const std::string notJson = "parseGoogleJSONResponseIntoReadableString: couldn't parse the "
                                "string into JSON. The string isn't real JSON? ";
    const std::string topNotList = "Top object is not NSArray";
    const std::string firstNotList = "First Inner object is not NSArray or has 0 elements";
    const struct {
        std::u16string reply;
        std::string logged;
    } cases[] = {
        {u"[]", topNotList},
        {u"{}", topNotList},
        {uR"("Hallo")", topNotList},
        {u"null", topNotList},
        {u"42", topNotList},
        {u"[{}]", firstNotList},
        {u"[[]]", firstNotList},
        {u"[null,null,\"en\"]", firstNotList},
        {u"", notJson},
        {uR"([[["Hallo","Hel)", notJson},
        {u"<html><body>Our systems have detected unusual traffic</body></html>", notJson},
        // An empty slot right after "[" is not filled.
        {uR"([[,["Hallo","Hello",null,null,1]]])", notJson},
        {uR"([[["Hallo","Hello",null,null,1]]] [])", notJson},
        {uR"({"a":1,})", notJson},
        {nested(100'000), notJson},
        {nested(513), notJson},
    };
    for (const auto& each : cases) {
        SimLog log;
        EXPECT_EQ(parse(each.reply, nullptr, log), std::nullopt);
        const auto lines = log.lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().substr(0, each.logged.size()), each.logged) << lines.back();
    }
}

TEST(GoogleJsonResponseTest, NestingUpToTheBoundIsStillJson) {
    SimLog log;
    EXPECT_EQ(parse(nested(512), nullptr, log), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
}

TEST(GoogleJsonResponseTest, LogsTheGuessedLanguage) {
    SimLog log;
    parse(uR"([[["Hallo","Hello",null,null,10]],null,"en"])", nullptr, log);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Guessed source language: en"});
}

} // namespace
} // namespace velquin
