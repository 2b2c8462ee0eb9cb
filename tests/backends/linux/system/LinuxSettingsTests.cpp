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

} // namespace
} // namespace velquin
