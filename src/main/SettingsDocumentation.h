#pragma once

#include "platform/services/SettingsMembers.h"

#include <ostream>
#include <span>

namespace velquin {

// The settings file's members as `velquin --help` lists them, one line each: the member as it
// is written in the file with its default value, then what it is for.
void printSettingsMembers(std::ostream& out, std::span<const SettingsMemberLine> lines);

// The same list as man page source: one tagged paragraph per member.
void printSettingsMembersRoff(std::ostream& out, std::span<const SettingsMemberLine> lines);

} // namespace velquin
