#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velquin {

// Moves the directory entry `file` (a symbolic link itself, not what it leads to) to
// "<file>.unreadable", or "<file>.unreadable-2", "-3", ... when that name is taken: a copy set
// aside earlier is never replaced. Returns the new name, or no value with `problem` set.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              std::string& problem);

} // namespace velquin
