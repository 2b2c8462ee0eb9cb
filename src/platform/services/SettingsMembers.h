#pragma once

#include "platform/services/Settings.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace velquin {

// A member of the settings file that the portable reader takes: the field of `Settings` it
// sets, whose initial value is its default, and what it is for, in a few words for the
// documentation.
struct SettingsMember {
    const char* name;
    std::variant<std::string Settings::*, std::vector<std::string> Settings::*> field;
    // A value of the wrong type makes the whole file unusable: the member says where the text
    // goes, and its default would send it elsewhere.
    bool choosesTheDestination;
    const char* meaning;
};

// Every member the portable reader takes, in the order the documentation lists them.
std::span<const SettingsMember> settingsMembers();

// One line of the settings' documentation.
struct SettingsMemberLine {
    std::string name;
    // As it is written in the file (JSON).
    std::string value;
    std::string meaning;
};

// A line for every member with its value in `settings`, then one for each of `backend`'s.
std::vector<SettingsMemberLine> settingsMemberLines(const Settings& settings,
                                                    std::span<const BackendSetting> backend);

} // namespace velquin
