#pragma once

#include "platform/ports/Screens.h"

namespace velquin {

class QtScreens final : public Screens {
public:
    std::vector<Rect> screenFrames() const override;
};

} // namespace velquin
