#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"
#include "platform/services/PreferencesStore.h"

namespace velquin::fuzz {

void preferencesFile(const std::uint8_t* data, std::size_t size) {
    const auto file = scratchFileWith("preferences.json", data, size);
    CountingLog log;
    PreferencesStore store(log, file);
    store.objectForKey("");
    store.integerForKey("totalTranslationsMadeCounter");
    // Whatever was loaded must come back from the file the store writes.
    check(store.synchronize(), "the store writes its file");
    CountingLog reloadLog;
    PreferencesStore reloaded(reloadLog, file);
    check(reloadLog.lines == 0, "a file the store wrote loads back without complaint");
}

} // namespace velquin::fuzz
