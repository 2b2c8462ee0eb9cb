#pragma once

#include <filesystem>
#include <string>

namespace velquin {

// The value of a desktop entry's Exec key that runs `program` with no arguments, as the Desktop
// Entry Specification has it written: the path quoted (with ", `, $ and \ escaped), "%" doubled
// so that it is not a field code, then the string escapes of every value applied on top.
std::string desktopEntryExecValue(const std::filesystem::path& program);

} // namespace velquin
