#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// The value of a desktop entry's Exec key that runs `program` with no arguments, as the Desktop
// Entry Specification has it written: the path quoted (with ", `, $ and \ escaped), "%" doubled
// so that it is not a field code, then the string escapes of every value applied on top.
std::string desktopEntryExecValue(const std::filesystem::path& program);

// The program an Exec value runs (a path, or a name to look up), its quoting undone and "%%"
// read as "%", from the value as read, string escapes already undone; none when it holds no
// command.
std::optional<std::string> execValueProgram(const std::string& exec);

bool isExecutableFile(const std::filesystem::path& file);

// The first executable file called `name` in the folders of `searchPath` (a PATH value), as a
// shell finds it.
std::optional<std::filesystem::path> findOnSearchPath(const std::string& name,
                                                      std::string_view searchPath);

// Whether looking up `executable`'s file name in `searchPath` finds this very file: the copy
// that a command of that bare name starts.
bool isFoundByName(const std::filesystem::path& executable, std::string_view searchPath);

// The Exec value that starts `executable` at login: its bare file name when it is found by
// name, so that the entry still works after an upgrade replaces the file; its quoted path
// otherwise.
std::string autostartExecValue(const std::filesystem::path& executable,
                               std::string_view searchPath);

} // namespace velquin
