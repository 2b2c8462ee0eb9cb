#pragma once

#include "EventPump.h"

#include <functional>

namespace velquin {

// `pumpUntil` in milliseconds. The default is generous for a shared machine running sanitized
// tests side by side: a wait that succeeds ends as soon as `done` holds.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 15000) {
    return pumpUntil(done, std::chrono::milliseconds(milliseconds));
}

} // namespace velquin
