#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace velquin {

// Reads velquin's arguments (argv[1] on) before anything else starts:
// --version and --help print to `out` and give exit status 0; anything else is reported on `err`
// with exit status 2. No value means no arguments: Velquin runs.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::string_view version,
                                     std::ostream& out, std::ostream& err);

} // namespace velquin
