#pragma once

#include <functional>
#include <optional>

namespace velquin {

// The process whose window has the keyboard focus, as the compositor tells it; none where it
// cannot be told. A key typed through the compositor goes to that window, whatever process it
// was meant for.
using FocusedProcess = std::function<std::optional<int>()>;

} // namespace velquin
