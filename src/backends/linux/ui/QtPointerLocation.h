#pragma once

#include "platform/PointerLocation.h"

namespace velquin {

class QtPointerLocation final : public PointerLocation {
public:
    Point mouseLocation() const override;
};

} // namespace velquin
