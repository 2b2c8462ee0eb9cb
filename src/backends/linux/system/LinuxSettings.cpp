#include "backends/linux/system/LinuxSettings.h"

namespace velquin {

SettingsOnLinux loadSettingsOnLinux(const std::filesystem::path& file, Log& log) {
    SettingsOnLinux settings;
    const BackendSetting members[] = {{"fnKey", &settings.desktop.fnKey}};
    settings.portable = loadSettings(file, log, members);
    return settings;
}

} // namespace velquin
