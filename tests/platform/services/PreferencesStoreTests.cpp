#include "backends/sim/SimLog.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Text.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace velquin {
namespace {

class PreferencesStoreTest : public ::testing::Test {
protected:
    static void write(const std::filesystem::path& path, const std::string& contents) {
        std::ofstream(path, std::ios::binary) << contents;
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeFile(const std::string& contents) { write(file, contents); }
    std::filesystem::path aside(const std::string& suffix = "") const {
        auto name = file;
        name += ".unreadable" + suffix;
        return name;
    }

    SimLog log;
    TemporaryDirectory temporary;
    std::filesystem::path folder = temporary.path();
    std::filesystem::path file = folder / "preferences.json";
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
        "",
        R"({"format": "1", "values": {}})",
        R"({"format": null, "values": {}})",
        R"({"format": {}, "values": {}})",
        R"({"format": [1], "values": {}})",
        R"({"format": 3.3e85, "values": {}})",
        R"({"format": -1, "values": {}})",
        R"({"format": 1, "values": []})",
        R"({"format": 1})",
        R"({"format": 1, "values": {"k": {"type": "integer", "value": 18446744073709551615}}})",
        R"({"format": 1, "values": {"k": {"type": "integer", "value": 1.5}}})",
        R"({"format": 1, "values": {"k": {"type": 7, "value": 2}}})",
        R"({"format": 1, "values": {"k": {"type": "real", "value": 1e400}}})",
        R"({"format": 1, "values": {"k": {"type": "data", "value": "+a"}}})",
        R"({"format": 1, "values": {"k": 2}})",
        std::string(100'000, '['),
    };
    for (const auto& contents : corrupt) {
        writeFile(contents);
        log.clear();
        PreferencesStore store(log, file);
        store.registerDefaults({{"k", std::int64_t{1}}});
        EXPECT_EQ(store.integerForKey("k"), 1) << contents;
        ASSERT_EQ(log.lines().size(), 1u) << contents;
        EXPECT_EQ(read(aside()), contents);
        // Writing afterwards leaves the old file aside untouched.
        store.setInteger("k", 2);
        EXPECT_TRUE(store.synchronize());
        EXPECT_EQ(read(aside()), contents);
        std::filesystem::remove(aside());
    }
}

TEST_F(PreferencesStoreTest, SoundEntriesOfAPartlyBadFileAreKept) {
    writeFile(R"({"format": 1, "values": {"code": {"type": "string", "value": "de"},
        "broken": {"type": "data", "value": "zz"}, "huge": {"type": "real", "value": 1e300}}})");
    PreferencesStore store(log, file);
    EXPECT_EQ(store.stringForKey("code"), "de");
    EXPECT_EQ(store.objectForKey("huge"), PreferenceValue(1e300));
    EXPECT_FALSE(store.objectForKey("broken"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("broken"), std::string::npos) << log.lines()[0];
    // The original stays aside; what was sound is written back.
    EXPECT_TRUE(std::filesystem::exists(aside()));
    ASSERT_TRUE(store.synchronize());
    log.clear();
    PreferencesStore again(log, file);
    EXPECT_EQ(again.stringForKey("code"), "de");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferencesStoreTest, ALongBadKeyIsNamedWithoutSplittingACharacter) {
    const std::string key = std::string(63, 'k') + "\xC3\xA9";
    writeFile(R"({"format": 1, "values": {")" + key + R"(": {"type": "data", "value": "zz"}}})");
    PreferencesStore store(log, file);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(std::string(63, 'k') + ")"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(decodeUtf8(log.lines()[0]));
}

TEST_F(PreferencesStoreTest, RealsBecomeIntegersOnlyWhenFiniteAndInRange) {
    PreferencesStore store(log, std::nullopt);
    const std::pair<double, std::int64_t> cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {1e300, 0},
        {-1e300, 0},
        {0x1p63, 0},
        {-0x1p63, std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [real, integer] : cases) {
        store.setObject("counter", real);
        EXPECT_EQ(store.integerForKey("counter"), integer) << real;
    }
}

TEST_F(PreferencesStoreTest, WhatIsNotARegularFileIsSetAsideAtOnceAndNeverRead) {
    const std::function<void()> fixtures[] = {
        [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", file); },
        [&] { std::filesystem::create_directory(file); },
        [&] { std::filesystem::create_symlink(file.filename(), file); },
        [&] {
            // Sparse: 17 MiB on the books, nothing on the disk.
            write(file, "{}");
            std::filesystem::resize_file(file, 17 * 1024 * 1024);
        },
    };
    for (std::size_t index = 0; index < std::size(fixtures); ++index) {
        SCOPED_TRACE(index);
        fixtures[index]();
        const auto kind = std::filesystem::symlink_status(file).type();
        log.clear();
        PreferencesStore store(log, file);
        store.registerDefaults({{"k", std::int64_t{1}}});
        EXPECT_EQ(store.integerForKey("k"), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        // The entry itself went aside, whatever it is; what a link leads to is left alone.
        EXPECT_EQ(std::filesystem::symlink_status(aside()).type(), kind);
        EXPECT_TRUE(std::filesystem::exists("/dev/zero"));
        store.setInteger("k", 2);
        ASSERT_TRUE(store.synchronize());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        std::filesystem::remove_all(aside());
        std::filesystem::remove(file);
    }
}

TEST_F(PreferencesStoreTest, EachBadStartKeepsItsOwnCopy) {
    for (const std::string contents : {"first", "second", "third"}) {
        writeFile(contents);
        PreferencesStore store(log, file);
        ASSERT_TRUE(store.synchronize());
    }
    EXPECT_EQ(read(aside()), "first");
    EXPECT_EQ(read(aside("-2")), "second");
    EXPECT_EQ(read(aside("-3")), "third");
}

TEST_F(PreferencesStoreTest, ASymlinkedFileIsWrittenThroughAndStaysALink) {
    const auto dotfiles = folder / "dotfiles";
    std::filesystem::create_directory(dotfiles);
    const auto target = dotfiles / "velquin.json";
    {
        PreferencesStore store(log, target);
        store.setString("code", "de");
        ASSERT_TRUE(store.synchronize());
    }
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::filesystem::create_symlink("dotfiles/velquin.json", file);
    {
        PreferencesStore store(log, file);
        EXPECT_EQ(store.stringForKey("code"), "de");
        store.setString("code", "fr");
        ASSERT_TRUE(store.synchronize());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(PreferencesStore(log, target).stringForKey("code"), "fr");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dotfiles), {}), 1)
        << "no temporary file is left behind";

    // A bad file behind the link is set aside next to itself; the link stays.
    write(target, "not json");
    {
        PreferencesStore store(log, file);
        store.setString("code", "it");
        ASSERT_TRUE(store.synchronize());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(read(dotfiles / "velquin.json.unreadable"), "not json");
    EXPECT_EQ(PreferencesStore(log, target).stringForKey("code"), "it");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(PreferencesStoreTest, MemoryOnlyStoreSynchronizesToNothing) {
    PreferencesStore store(log, std::nullopt);
    store.setBool("flag", true);
    EXPECT_TRUE(store.synchronize());
    EXPECT_TRUE(store.boolForKey("flag"));
}

} // namespace
} // namespace velquin
