#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"
#include "platform/services/Settings.h"

namespace velquin::fuzz {

void settingsFile(const std::uint8_t* data, std::size_t size) {
    CountingLog log;
    loadSettings(scratchFileWith("settings.json", data, size), log);
}

} // namespace velquin::fuzz
