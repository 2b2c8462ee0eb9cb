#pragma once

#include "platform/ports/Log.h"

#include <functional>
#include <optional>

namespace velquin {

// The process whose window has the keyboard focus, as the compositor tells it; none where it
// cannot be told. A key typed through the compositor goes to that window, whatever process it
// was meant for.
using FocusedProcess = std::function<std::optional<int>()>;

// Whether a key typed now reaches process `pid`: false, with the log saying so, where the
// compositor names another process's window as focused; true where it names none.
bool keysReachProcess(const FocusedProcess& focused, int pid, Log& log);

} // namespace velquin
