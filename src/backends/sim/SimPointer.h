#pragma once

#include "platform/ports/PointerLocation.h"

namespace velquin {

class SimPointer final : public PointerLocation {
public:
    Point mouseLocation() const override { return location_; }
    void moveTo(Point location) { location_ = location; }

private:
    Point location_;
};

} // namespace velquin
