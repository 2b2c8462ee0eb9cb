#pragma once

#include <chrono>
#include <functional>

namespace velquin {

// Makes sure this process has its one Qt application: a QCoreApplication unless a test desktop
// has made a QGuiApplication already.
void ensureQtApplication();

// Runs the Qt event loop until `done` holds or `wait` has passed; true when it holds.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds wait);

} // namespace velquin
