#include "backends/sim/SimLog.h"
#include "platform/services/Settings.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(EngineSettingsTest, TheEngineMembersAreReadAndKeepTheirDefaultsOtherwise) {
    TemporaryDirectory directory;
    const auto file = directory.path() / "settings.json";
    {
        SimLog log;
        const auto defaults = loadSettings(file, log);
        EXPECT_EQ(defaults.translationClientFallbacks, std::vector<std::string>{"dict-chrome-ex"});
        EXPECT_EQ(defaults.translationEngine, "google");
        EXPECT_EQ(defaults.fallbackEngine, "");
        EXPECT_EQ(defaults.libreTranslateUrl, "");
        EXPECT_EQ(defaults.libreTranslateApiKey, "");
    }
    std::ofstream(file) << R"({"translationClientFallbacks": ["a", "b"],
        "translationEngine": "libretranslate", "fallbackEngine": "apertium",
        "libreTranslateUrl": "https://lt.example", "libreTranslateApiKey": "secret",
        "apertiumModesDirectory": "modes"})";
    SimLog log;
    const auto settings = loadSettings(file, log);
    EXPECT_EQ(settings.translationClientFallbacks, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(settings.translationEngine, "libretranslate");
    EXPECT_EQ(settings.fallbackEngine, "apertium");
    EXPECT_EQ(settings.libreTranslateUrl, "https://lt.example");
    EXPECT_EQ(settings.libreTranslateApiKey, "secret");
    EXPECT_EQ(settings.apertiumModesDirectory, "modes");
    EXPECT_TRUE(log.lines().empty());
}

TEST(EngineSettingsTest, FallbacksThatAreNotAListOfStringsKeepTheDefault) {
    TemporaryDirectory directory;
    const auto file = directory.path() / "settings.json";
    for (const char* fallbacks : {R"("dict-chrome-ex")", R"(["a", 1])", "null"}) {
        std::ofstream(file) << R"({"translationClientFallbacks": )" << fallbacks << "}";
        SimLog log;
        EXPECT_EQ(loadSettings(file, log).translationClientFallbacks,
                  std::vector<std::string>{"dict-chrome-ex"})
            << fallbacks;
        EXPECT_TRUE(log.contains("Settings member translationClientFallbacks in " + file.string() +
                                 " is not an array of strings; using its default"));
    }
    // An empty list turns the retry off.
    std::ofstream(file) << R"({"translationClientFallbacks": []})";
    SimLog log;
    EXPECT_TRUE(loadSettings(file, log).translationClientFallbacks.empty());
}

} // namespace
} // namespace velquin
