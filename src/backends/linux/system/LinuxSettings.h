#pragma once

#include "platform/ports/Log.h"
#include "platform/services/Settings.h"
#include "platform/services/SettingsMembers.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace velquin {

// Settings only the Linux desktop reads, from the same file as the portable ones.
struct LinuxSettings {
    // X keysym name of the key that stands in for fn, which Linux keyboards rarely deliver;
    // empty: no key does.
    std::string fnKey = "Super_R";
};

struct SettingsOnLinux {
    Settings portable;
    LinuxSettings desktop;
};

// The Linux desktop's own members of the file, bound to the fields of `settings`.
std::array<BackendSetting, 1> linuxSettingsMembers(LinuxSettings& settings);

// Reads the settings file as loadSettings does, with the Linux desktop's own members.
SettingsOnLinux loadSettingsOnLinux(const std::filesystem::path& file, Log& log);

// The documentation's line for every member of the file on Linux, with its value in
// `settings`: the defaults unless other settings are given.
std::vector<SettingsMemberLine> settingsMemberLinesOnLinux(const SettingsOnLinux& settings = {});

} // namespace velquin
