#include "backends/sim/SimLog.h"
#include "platform/services/SettingsMembers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velquin {
namespace {

// The values the documentation's lines show for `settings`, in its order.
std::vector<std::string> documentedValues(const Settings& settings) {
    std::vector<std::string> values;
    for (const auto& line : settingsMemberLines(settings, {})) {
        values.push_back(line.value);
    }
    return values;
}

Settings read(const nlohmann::json& file) {
    SimLog log;
    return parseSettings(file.dump(), "settings.json", log);
}

// A value of the member's own type, unlike its default.
nlohmann::json anotherValue(const std::string& documentedDefault) {
    return nlohmann::json::parse(documentedDefault).is_array()
               ? nlohmann::json::array({"another", "value"})
               : nlohmann::json("another value");
}

// The reader and the documentation share one table: each member set in a file shows in its own
// line of the documentation and in no other, so the documented default is what the reader
// keeps when the member is missing.
TEST(SettingsMembersTest, EachDocumentedMemberIsReadIntoItsOwnLine) {
    const auto defaults = documentedValues(Settings{});
    ASSERT_EQ(defaults.size(), settingsMembers().size());
    for (std::size_t index = 0; index < defaults.size(); ++index) {
        const auto* name = settingsMembers()[index].name;
        SCOPED_TRACE(name);
        const auto value = anotherValue(defaults[index]);
        const auto settings = read({{name, value}});
        auto expected = defaults;
        expected[index] = value.dump();
        EXPECT_EQ(documentedValues(settings), expected);
        EXPECT_TRUE(settings.problems.empty());
    }
}

TEST(SettingsMembersTest, EachDocumentedMemberOfTheWrongTypeIsNamedAndKeepsItsDefault) {
    for (const auto& member : settingsMembers()) {
        SCOPED_TRACE(member.name);
        const auto settings = read({{member.name, 7}});
        EXPECT_EQ(settings.unusableBecause.has_value(), member.choosesTheDestination);
        ASSERT_EQ(settings.problems.size(), 1u);
        EXPECT_TRUE(settings.problems[0].starts_with(std::string("Settings member ") + member.name +
                                                     " in settings.json is not "))
            << settings.problems[0];
        EXPECT_EQ(documentedValues(settings), documentedValues(Settings{}));
    }
}

TEST(SettingsMembersTest, ANameOutsideTheTableChangesNothing) {
    const auto settings = read({{"translationHosts", "elsewhere.example"}, {"fnkey", 7}});
    EXPECT_TRUE(settings.problems.empty());
    EXPECT_EQ(documentedValues(settings), documentedValues(Settings{}));
}

} // namespace
} // namespace velquin
