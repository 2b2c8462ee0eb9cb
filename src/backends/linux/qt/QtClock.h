#pragma once

#include "platform/ports/Clock.h"

namespace velquin {

class QtClock final : public Clock {
public:
    double now() const override;
    // The monotonic clock's seconds since boot, the uptime key events are stamped with.
    double uptime() const override;
};

} // namespace velquin
