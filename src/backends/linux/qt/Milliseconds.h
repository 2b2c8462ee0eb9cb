#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace velquin {

// Seconds as the whole milliseconds Qt's timers take, rounded up so that nothing fires early;
// negative and NaN delays are none, and huge ones are held to what a timer can wait.
inline int milliseconds(double seconds) {
    if (!(seconds > 0)) {
        return 0;
    }
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(std::ceil(seconds * 1000.0), limit));
}

} // namespace velquin
