#pragma once

#include <chrono>
#include <functional>

namespace velquin {

// Makes sure this process has its one QCoreApplication.
void ensureQtApplication();

// Runs the Qt event loop until `done` holds or `wait` has passed; true when it holds.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds wait);

} // namespace velquin
