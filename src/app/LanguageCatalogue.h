#pragma once

#include <string>
#include <vector>

namespace velquin {

// One language the program translates into. Two entries are equal when all three strings are.
struct LanguageEntry {
    // The target code the translation service takes.
    std::string code;
    // The English name, shown in the menus.
    std::u16string name;
    // One flag emoji: two regional-indicator symbols.
    std::u16string flag;
    friend bool operator==(const LanguageEntry&, const LanguageEntry&) = default;
};

// The 38 destination languages, in ascending order of name. The menus rely on this order: an
// item's position in a language submenu is its entry's position here.
std::vector<LanguageEntry> makeLanguageCatalogue();

} // namespace velquin
