#include "backends/sim/SimLog.h"
#include "platform/ports/KeyEvents.h"
#include "platform/services/ShortcutArchive.h"

#include <gtest/gtest.h>
#include <limits>

namespace velquin {
namespace {

constexpr KeyboardShortcut optionSpace{49, ModifierFlags::Option};
// Magic, version, key code, modifier flags.
const PreferenceData optionSpaceArchive{
    'V', 'Q', 'K', 'S', 1, 49, 0, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
};

TEST(ShortcutArchiveTest, TheArchiveHasItsDocumentedBytesAndReadsBack) {
    EXPECT_EQ(archivedDataWithRootObject(optionSpace), optionSpaceArchive);
    EXPECT_EQ(unarchiveShortcut(optionSpaceArchive), optionSpace);

    const KeyboardShortcut extreme{std::numeric_limits<std::uint16_t>::max(),
                                   std::numeric_limits<std::uint64_t>::max()};
    EXPECT_EQ(unarchiveShortcut(archivedDataWithRootObject(extreme)), extreme);
}

TEST(ShortcutArchiveTest, DataOfAnotherFormIsNoShortcut) {
    auto withByte = [](std::size_t index, std::uint8_t value) {
        auto data = optionSpaceArchive;
        data[index] = value;
        return data;
    };
    auto longer = optionSpaceArchive;
    longer.push_back(0);
    const std::vector<PreferenceData> others{
        {}, {'V', 'Q', 'K', 'S', 1}, longer, withByte(0, 'X'), withByte(4, 2), withByte(4, 0),
    };
    for (const auto& data : others) {
        EXPECT_EQ(unarchiveShortcut(data), std::nullopt) << data.size();
    }
}

TEST(ShortcutArchiveTest, AnUnreadableValueGivesTheRegisteredDefaultWithALogLine) {
    SimLog log;
    PreferencesStore preferences(log, std::nullopt);
    const std::string key = "Shortcut";
    EXPECT_EQ(shortcutForKey(preferences, key, log), std::nullopt);

    const KeyboardShortcut recorded{35, ModifierFlags::Control};
    preferences.registerDefaults({{key, optionSpaceArchive}});
    EXPECT_EQ(shortcutForKey(preferences, key, log), optionSpace);
    preferences.setData(key, archivedDataWithRootObject(recorded));
    EXPECT_EQ(shortcutForKey(preferences, key, log), recorded);
    EXPECT_TRUE(log.lines().empty());

    for (const PreferenceValue& unreadable :
         {PreferenceValue{PreferenceData{1, 2, 3}}, PreferenceValue{std::string("Option-Space")}}) {
        log.clear();
        preferences.setObject(key, unreadable);
        EXPECT_EQ(shortcutForKey(preferences, key, log), optionSpace);
        EXPECT_TRUE(log.contains(
            "The keyboard shortcut stored under Shortcut is unreadable; using its default"));
        // The user's value is left as it was.
        EXPECT_EQ(preferences.objectForKey(key), unreadable);
    }
}

} // namespace
} // namespace velquin
