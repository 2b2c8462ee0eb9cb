#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace velquin {

// The actions of the running Velquin that the desktop's bindings ask for, by the command's
// options: `velquin --translate`, `velquin --typing-panel`.
inline constexpr char translateAction[] = "translate";
inline constexpr char typingPanelAction[] = "typing-panel";

// What Velquin is asked to do once it runs, besides running.
struct RunRequest {
    // Show the status menu's choices in a window: in the Velquin that runs, or in this one.
    bool showPreferences = false;
    // The action to ask of the Velquin that runs, which is all this process does: never a
    // Velquin of its own. Empty: none.
    std::string triggerAction;
};

// Reads velquin's arguments (argv[1] on) before anything else starts:
// --version and --help print to `out` and give exit status 0; --preferences, --translate and
// --typing-panel are noted in `request`; anything else, and more than one of the last three, is
// reported on `err` with exit status 2. No value means Velquin runs, or asks the one that runs.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::string_view version,
                                     std::ostream& out, std::ostream& err, RunRequest& request);

} // namespace velquin
