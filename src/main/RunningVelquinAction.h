#pragma once

#include <ostream>
#include <string>

namespace velquin {

// For `velquin --translate` and `velquin --typing-panel`: asks the Velquin that runs in this
// session for `action` over the session bus and gives the exit status, after saying on `err` why
// when it could not. Needs no display, and never starts a Velquin: without one running there is
// nothing to translate for, and the bus is told not to start one for the call.
int askRunningVelquin(int argc, char** argv, const std::string& action, std::ostream& err);

} // namespace velquin
