#pragma once

#include <chrono>
#include <functional>

namespace velquin {

// Runs the Qt event loop until `done` holds or `wait` has passed; true when it holds.
bool pumpGuiUntil(const std::function<bool()>& done, std::chrono::milliseconds wait);

} // namespace velquin
