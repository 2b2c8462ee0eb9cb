#pragma once

#include "platform/ports/PointerLocation.h"

namespace velquin {

class QtPointerLocation final : public PointerLocation {
public:
    Point mouseLocation() const override;
};

} // namespace velquin
