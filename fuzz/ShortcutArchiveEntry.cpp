#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"
#include "platform/services/ShortcutArchive.h"

namespace velquin::fuzz {

void shortcutArchive(const std::uint8_t* data, std::size_t size) {
    const PreferenceData stored(data, data + size);
    const auto shortcut = unarchiveShortcut(stored);
    if (shortcut) {
        check(archivedDataWithRootObject(*shortcut) == stored,
              "an archive that reads as a shortcut is the one archiving gives back");
    }

    const KeyboardShortcut fallback{49, 1u << 19};
    CountingLog log;
    PreferencesStore preferences(log, std::nullopt);
    preferences.registerDefaults({{"shortcut", archivedDataWithRootObject(fallback)}});
    preferences.setData("shortcut", stored);
    check(shortcutForKey(preferences, "shortcut", log) == (shortcut ? *shortcut : fallback),
          "a stored shortcut is the user's when it reads, else the default");
    check((log.lines == 0) == shortcut.has_value(), "only an unreadable shortcut is logged");
}

} // namespace velquin::fuzz
