#include "backends/linux/system/LinuxSettings.h"

namespace velquin {

std::array<BackendSetting, 1> linuxSettingsMembers(LinuxSettings& settings) {
    return {{{"fnKey", &settings.fnKey,
              "X keysym name of the key that plays the fn key; empty: none"}}};
}

SettingsOnLinux loadSettingsOnLinux(const std::filesystem::path& file, Log& log) {
    SettingsOnLinux settings;
    settings.portable = loadSettings(file, log, linuxSettingsMembers(settings.desktop));
    return settings;
}

std::vector<SettingsMemberLine> settingsMemberLinesOnLinux(const SettingsOnLinux& settings) {
    auto desktop = settings.desktop;
    return settingsMemberLines(settings.portable, linuxSettingsMembers(desktop));
}

} // namespace velquin
