#include "backends/sim/SimLog.h"
#include "platform/services/Settings.h"
#include "platform/services/SettingsProblemNotification.h"
#include "platform/services/Text.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST(SettingsTest, AFileThatCannotBeUsedTurnsTranslationsOffAndSaysWhy) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "settings.json";
    const auto write = [&](const std::string& contents) {
        return [&file, contents] { std::ofstream(file, std::ios::binary) << contents; };
    };
    struct Case {
        std::string name;
        std::function<void()> fixture;
        std::string why;
    };
    const Case cases[] = {
        {"not JSON", write(R"({"translationHost": "private.example")"), "is not JSON"},
        {"an array", write(R"(["translationHost", "private.example"])"), "not a JSON object"},
        {"deeply nested", write(std::string(100'000, '[')), "is not JSON"},
        {"a host of the wrong type", write(R"({"translationHost": ["private.example"]})"),
         "translationHost"},
        {"an engine of the wrong type",
         write(R"({"translationEngine": {"name": "libretranslate"}})"), "translationEngine"},
        {"a server of the wrong type", write(R"({"libreTranslateUrl": 8443})"),
         "libreTranslateUrl"},
        {"a folder", [&] { std::filesystem::create_directory(file); }, "cannot be read"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "cannot be read"},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); },
         "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file);
        c.fixture();
        SimLog log;
        const auto settings = loadSettings(file, log);
        ASSERT_TRUE(settings.unusableBecause);
        EXPECT_NE(settings.unusableBecause->find(file.string()), std::string::npos);
        EXPECT_NE(settings.unusableBecause->find(c.why), std::string::npos)
            << *settings.unusableBecause;
        EXPECT_EQ(log.lines().size(), 1u);
        const auto notification = settingsProblemNotification(settings);
        ASSERT_TRUE(notification);
        EXPECT_EQ(notification->title, u"Velquin cannot use its settings");
        const auto message = toUtf8(notification->message);
        EXPECT_NE(message.find(file.string()), std::string::npos);
        EXPECT_NE(message.find("translations are off until it is fixed"), std::string::npos);
    }
}

TEST(SettingsTest, ProblemsThatLeaveTranslationsOnAreStillReported) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "settings.json";
    const auto bundle = folder.path() / "ca.pem";
    std::ofstream(bundle) << "-----BEGIN CERTIFICATE-----\n";
    const auto garbage = folder.path() / "garbage.pem";
    std::ofstream(garbage) << "not a certificate\n";
    struct Case {
        std::string contents;
        std::size_t problems;
    };
    const Case cases[] = {
        {R"({"translationHost": "private.example", "caBundlePath": ")" + bundle.string() + "\"}",
         0},
        {R"({"translationHost": "private.example", "caBundlePath": ")" +
             (folder.path() / "missing.pem").string() + "\"}",
         1},
        {R"({"translationHost": "private.example", "caBundlePath": ")" + folder.path().string() +
             "\"}",
         1},
        {R"({"translationHost": "private.example", "caBundlePath": ")" + garbage.string() + "\"}",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        std::ofstream(file) << c.contents;
        SimLog log;
        const auto settings = loadSettings(file, log);
        EXPECT_FALSE(settings.unusableBecause);
        EXPECT_EQ(settings.translationHost, "private.example");
        EXPECT_EQ(settings.problems.size(), c.problems);
        EXPECT_EQ(log.lines().size(), c.problems);
        const auto notification = settingsProblemNotification(settings);
        ASSERT_EQ(notification.has_value(), c.problems > 0);
        if (notification) {
            EXPECT_EQ(notification->title, u"Velquin cannot use some of its settings");
            EXPECT_EQ(toUtf8(notification->message), settings.problems.at(0) + ".");
        }
    }
}

} // namespace
} // namespace velquin
