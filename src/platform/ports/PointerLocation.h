#pragma once

#include "platform/ports/Geometry.h"

namespace velquin {

// Main thread.
class PointerLocation {
public:
    virtual ~PointerLocation() = default;
    // The mouse pointer in global screen coordinates.
    virtual Point mouseLocation() const = 0;
};

} // namespace velquin
