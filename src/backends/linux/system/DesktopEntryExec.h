#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velquin {

// The value of a desktop entry's Exec key that runs `program` with no arguments, as the Desktop
// Entry Specification has it written: the path quoted (with ", `, $ and \ escaped), "%" doubled
// so that it is not a field code, then the string escapes of every value applied on top.
std::string desktopEntryExecValue(const std::filesystem::path& program);

// The Exec value that starts `executable` at login: its bare file name when looking that name
// up in `searchPath` (a PATH value) finds this very file, so that the entry still works after
// an upgrade replaces the file; its quoted path otherwise.
std::string autostartExecValue(const std::filesystem::path& executable,
                               std::string_view searchPath);

} // namespace velquin
