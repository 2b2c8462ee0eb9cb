#include "backends/sim/SimLog.h"
#include "platform/PreferencesStore.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace velquin {
namespace {

class PreferencesStoreTest : public ::testing::Test {
protected:
    PreferencesStoreTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("velquin-preferences-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "preferences.json";
    }
    ~PreferencesStoreTest() override { std::filesystem::remove_all(folder); }

    void writeFile(const std::string& contents) {
        std::ofstream(file, std::ios::binary) << contents;
    }

    SimLog log;
    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(PreferencesStoreTest, EveryTypeSurvivesARestart) {
    {
        PreferencesStore store(log, file);
        store.setBool("flag", true);
        store.setInteger("counter", -9'000'000'000'000);
        store.setObject("ratio", 0.25);
        store.setString("code", "zh-CN");
        store.setData("archive", {0x00, 0xFF, 0x7F});
        ASSERT_TRUE(store.synchronize());
    }
    PreferencesStore store(log, file);
    EXPECT_TRUE(store.boolForKey("flag"));
    EXPECT_EQ(store.integerForKey("counter"), -9'000'000'000'000);
    EXPECT_EQ(store.objectForKey("ratio"), PreferenceValue(0.25));
    EXPECT_EQ(store.stringForKey("code"), "zh-CN");
    EXPECT_EQ(store.dataForKey("archive"), (PreferenceData{0x00, 0xFF, 0x7F}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesStoreTest, RegisteredDefaultsAnswerButAreNeverWritten) {
    {
        PreferencesStore store(log, file);
        store.registerDefaults(
            {{"shortcut", std::string("option-space")}, {"counter", std::int64_t{7}}});
        EXPECT_EQ(store.stringForKey("shortcut"), "option-space");
        store.setInteger("counter", 8);
        EXPECT_EQ(store.integerForKey("counter"), 8);
        store.removeObjectForKey("counter");
        EXPECT_EQ(store.integerForKey("counter"), 7);
        store.synchronize();
    }
    PreferencesStore store(log, file);
    EXPECT_FALSE(store.objectForKey("shortcut"));
    EXPECT_FALSE(store.objectForKey("counter"));
    EXPECT_FALSE(store.boolForKey("absent"));
    EXPECT_EQ(store.integerForKey("absent"), 0);
}

TEST_F(PreferencesStoreTest, AnUnreadableFileGivesDefaultsAndIsKept) {
    const std::string corrupt[] = {
        "{not json",
        "[1, 2]",
        R"({"format": 2, "values": {}})",
        R"({"format": 1, "values": {"k": {"type": "integer", "value": "x"}}})",
        R"({"format": 1, "values": {"k": {"type": "data", "value": "abc"}}})",
        std::string("\xFF\xFE\x00garbage", 10),
    };
    for (const auto& contents : corrupt) {
        writeFile(contents);
        log.clear();
        PreferencesStore store(log, file);
        store.registerDefaults({{"k", std::int64_t{1}}});
        EXPECT_EQ(store.integerForKey("k"), 1) << contents;
        ASSERT_EQ(log.lines().size(), 1u) << contents;
        auto aside = file;
        aside += ".unreadable";
        std::ifstream kept(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), contents);
        // Writing afterwards leaves the old file aside untouched.
        store.setInteger("k", 2);
        EXPECT_TRUE(store.synchronize());
        std::filesystem::remove(aside);
    }
}

TEST_F(PreferencesStoreTest, MemoryOnlyStoreSynchronizesToNothing) {
    PreferencesStore store(log, std::nullopt);
    store.setBool("flag", true);
    EXPECT_TRUE(store.synchronize());
    EXPECT_TRUE(store.boolForKey("flag"));
}

} // namespace
} // namespace velquin
