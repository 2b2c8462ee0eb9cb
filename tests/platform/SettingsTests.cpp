#include "backends/sim/SimLog.h"
#include "platform/Settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(SettingsTest, FileOverridesWhatItNamesAndKeepsDefaultsForTheRest) {
    const auto file = std::filesystem::temp_directory_path() / "velquin-settings-test.json";
    struct Case {
        std::string contents;
        std::string host;
        std::string client;
        std::size_t logLines;
    };
    const Case cases[] = {
        {R"({"translationHost": "127.0.0.1:8443", "translationClient": "dict"})", "127.0.0.1:8443",
         "dict", 0},
        {R"({"translationClient": 5})", "translate.googleapis.com", "gtx", 1},
        {"not json", "translate.googleapis.com", "gtx", 1},
    };
    for (const auto& c : cases) {
        std::ofstream(file) << c.contents;
        SimLog log;
        const auto settings = loadSettings(file, log);
        EXPECT_EQ(settings.translationHost, c.host) << c.contents;
        EXPECT_EQ(settings.translationClient, c.client) << c.contents;
        EXPECT_EQ(log.lines().size(), c.logLines) << c.contents;
    }
    std::filesystem::remove(file);
    SimLog log;
    EXPECT_EQ(loadSettings(file, log).translationClient, "gtx");
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace velquin
