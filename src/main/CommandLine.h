#pragma once

#include <optional>
#include <ostream>
#include <string_view>

namespace velquin {

// What Velquin is asked to do once it runs, besides running.
struct RunRequest {
    // Show the status menu's choices in a window: in the Velquin that runs, or in this one.
    bool showPreferences = false;
};

// Reads velquin's arguments (argv[1] on) before anything else starts:
// --version and --help print to `out` and give exit status 0; --preferences is noted in
// `request`; anything else is reported on `err` with exit status 2. No value means Velquin runs.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::string_view version,
                                     std::ostream& out, std::ostream& err, RunRequest& request);

} // namespace velquin
