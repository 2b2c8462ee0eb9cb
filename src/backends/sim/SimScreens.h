#pragma once

#include "platform/ports/Screens.h"

namespace velquin {

class SimScreens final : public Screens {
public:
    // One main screen of 1440 by 900 points until a test says otherwise.
    std::vector<Rect> screenFrames() const override { return frames_; }
    void setScreenFrames(std::vector<Rect> frames) { frames_ = std::move(frames); }

private:
    std::vector<Rect> frames_{Rect{{0, 0}, {1440, 900}}};
};

} // namespace velquin
