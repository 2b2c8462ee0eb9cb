#pragma once

#include "platform/services/PreferenceValue.h"

#include <map>
#include <string>
#include <string_view>

namespace velquin {

// What a preferences file gave: every entry that could be read, and what was wrong, if anything.
struct PreferencesFileContents {
    std::map<std::string, PreferenceValue> values;
    // Empty when the whole file was sound.
    std::string problem;
};

// Reads the text of a preferences file. A file of the wrong shape gives no values; entries that
// cannot be read are left out and named in `problem`, and the others are kept.
PreferencesFileContents parsePreferencesFile(std::string_view text);

// The text of a preferences file holding `values`, which `parsePreferencesFile` reads back.
std::string serializePreferencesFile(const std::map<std::string, PreferenceValue>& values);

} // namespace velquin
