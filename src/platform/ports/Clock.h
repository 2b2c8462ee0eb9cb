#pragma once

namespace velquin {

// Main thread.
class Clock {
public:
    virtual ~Clock() = default;

    // Wall-clock time in seconds since 1970; the user or the system may set it back.
    virtual double now() const = 0;
    // Seconds since an arbitrary start; never goes back.
    virtual double uptime() const = 0;
};

} // namespace velquin
