#include "backends/linux/system/XdgPaths.h"

#include <cstdlib>
#include <system_error>

namespace velquin {
namespace {

std::optional<std::filesystem::path> underConfigHome(const std::filesystem::path& relative) {
    if (auto home = configHome()) {
        return *home / relative;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> configHome() {
    // A relative XDG_CONFIG_HOME is invalid by the rules and is ignored.
    if (const char* configured = std::getenv("XDG_CONFIG_HOME");
        configured != nullptr && std::filesystem::path(configured).is_absolute()) {
        return std::filesystem::path(configured);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".config";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> preferencesFilePath() {
    return underConfigHome("velquin/preferences.json");
}

std::optional<std::filesystem::path> settingsFilePath() {
    return underConfigHome("velquin/settings.json");
}

std::optional<std::filesystem::path> autostartEntryPath() {
    return underConfigHome("autostart/velquin.desktop");
}

std::optional<std::filesystem::path> runningExecutable() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return path;
}

} // namespace velquin
