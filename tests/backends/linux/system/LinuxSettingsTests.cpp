#include "backends/linux/system/LinuxSettings.h"
#include "backends/sim/SimLog.h"
#include "platform/services/SettingsProblemNotification.h"
#include "platform/services/Text.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velquin {
namespace {

// The fn key's member is read with the portable ones, and follows their rules: a wrong type is
// a problem the user hears of, and a file that cannot be used keeps every default.
TEST(LinuxSettingsTest, FnKeyIsReadFromTheSettingsFileLikeThePortableMembers) {
    const TemporaryDirectory folder;
    const auto file = folder.path() / "settings.json";
    struct Case {
        std::string contents;
        std::string host;
        std::string fnKey;
        std::size_t problems;
        bool usable;
    };
    const Case cases[] = {
        {R"({"translationHost": "private.example", "fnKey": "Menu"})", "private.example", "Menu", 0,
         true},
        {R"({"translationHost": "private.example", "fnKey": ""})", "private.example", "", 0, true},
        {R"({"translationHost": "private.example"})", "private.example", "Super_R", 0, true},
        {R"({"translationHost": "private.example", "fnKey": false})", "private.example", "Super_R",
         1, true},
        {R"({"translationHost": 7, "fnKey": "Menu"})", "translate.googleapis.com", "Super_R", 1,
         false},
        {"not json", "translate.googleapis.com", "Super_R", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        std::ofstream(file) << c.contents;
        SimLog log;
        const auto settings = loadSettingsOnLinux(file, log);
        EXPECT_EQ(settings.portable.translationHost, c.host);
        EXPECT_EQ(settings.desktop.fnKey, c.fnKey);
        EXPECT_EQ(settings.portable.problems.size(), c.problems);
        EXPECT_EQ(log.lines().size(), c.problems);
        EXPECT_EQ(!settings.portable.unusableBecause, c.usable);
        if (c.usable && c.problems > 0) {
            const auto notification = settingsProblemNotification(settings.portable);
            ASSERT_TRUE(notification);
            EXPECT_EQ(toUtf8(notification->message), settings.portable.problems.at(0) + ".");
        }
    }
}

std::vector<std::string> valuesOf(const std::vector<SettingsMemberLine>& lines) {
    std::vector<std::string> values;
    for (const auto& line : lines) {
        values.push_back(line.value);
    }
    return values;
}

// The documentation on Linux lists the portable members, then the desktop's own, each of which
// the file sets in its own line and no other.
TEST(LinuxSettingsTest, TheDesktopsOwnMembersAreDocumentedAfterThePortableOnes) {
    const TemporaryDirectory folder;
    const auto file = folder.path() / "settings.json";
    const auto defaults = settingsMemberLinesOnLinux();
    const auto portable = settingsMemberLines(Settings{}, {});
    ASSERT_GT(defaults.size(), portable.size());
    for (std::size_t index = 0; index < portable.size(); ++index) {
        EXPECT_EQ(defaults[index].name, portable[index].name);
    }
    for (std::size_t index = portable.size(); index < defaults.size(); ++index) {
        const auto& name = defaults[index].name;
        SCOPED_TRACE(name);
        std::ofstream(file) << R"({")" << name << R"(": "another value"})";
        SimLog log;
        auto expected = valuesOf(defaults);
        expected[index] = R"("another value")";
        EXPECT_EQ(valuesOf(settingsMemberLinesOnLinux(loadSettingsOnLinux(file, log))), expected);

        std::ofstream(file) << R"({")" << name << R"(": 7})";
        const auto wrongType = loadSettingsOnLinux(file, log);
        EXPECT_EQ(valuesOf(settingsMemberLinesOnLinux(wrongType)), valuesOf(defaults));
        ASSERT_EQ(wrongType.portable.problems.size(), 1u);
        EXPECT_NE(wrongType.portable.problems[0].find("Settings member " + name + " in "),
                  std::string::npos);
    }
}

} // namespace
} // namespace velquin
