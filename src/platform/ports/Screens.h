#pragma once

#include "platform/ports/Geometry.h"

#include <vector>

namespace velquin {

// Main thread.
class Screens {
public:
    virtual ~Screens() = default;
    // The frames of the attached screens in global screen coordinates, the main screen first.
    virtual std::vector<Rect> screenFrames() const = 0;
};

} // namespace velquin
