#pragma once

#include "platform/ports/KeyboardShortcut.h"
#include "platform/ports/Log.h"
#include "platform/services/PreferencesStore.h"

#include <optional>
#include <string>

namespace velquin {

// The one stored form of a keyboard shortcut, shared by whoever registers a default, records or
// binds one. Format version 1 is 15 bytes:
//   bytes 0-3   the magic "VQKS"
//   byte  4     the format version, 1
//   bytes 5-6   the key code, unsigned, little-endian
//   bytes 7-14  the modifier flags, unsigned, little-endian
// Anything else is not a shortcut of this format.
PreferenceData archivedDataWithRootObject(const KeyboardShortcut& shortcut);
std::optional<KeyboardShortcut> unarchiveShortcut(const PreferenceData& data);

// The shortcut under `key`: the user's, else the registered default; no value when there is
// neither. A value of the user's that is not a shortcut gives the registered default, with a
// log line.
std::optional<KeyboardShortcut> shortcutForKey(const PreferencesStore& preferences,
                                               const std::string& key, Log& log);

} // namespace velquin
