#pragma once

#include <filesystem>
#include <optional>

namespace velquin {

// The user's configuration folder by the XDG base directory rules: $XDG_CONFIG_HOME when it is
// an absolute path, otherwise ~/.config; empty when neither is known.
std::optional<std::filesystem::path> configHome();
// $XDG_CONFIG_HOME/velquin/preferences.json: the user's preferences.
std::optional<std::filesystem::path> preferencesFilePath();
// $XDG_CONFIG_HOME/velquin/settings.json: the settings that are not preferences.
std::optional<std::filesystem::path> settingsFilePath();
// $XDG_CONFIG_HOME/autostart/velquin.desktop: the entry that starts Velquin at login.
std::optional<std::filesystem::path> autostartEntryPath();
// The file this process was started from, links resolved; empty when it cannot be told.
std::optional<std::filesystem::path> runningExecutable();

} // namespace velquin
