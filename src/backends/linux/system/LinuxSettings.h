#pragma once

#include "platform/ports/Log.h"
#include "platform/services/Settings.h"

#include <filesystem>
#include <string>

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

// Reads the settings file as loadSettings does, with the Linux desktop's own members.
SettingsOnLinux loadSettingsOnLinux(const std::filesystem::path& file, Log& log);

} // namespace velquin
