#pragma once

#include "platform/KeyEventPoster.h"

namespace velquin {

// Posts nothing: no other application is driven by key events yet.
class NoKeyEventPoster final : public KeyEventPoster {
public:
    void postToPid(int, const KeyEvent&) override {}
};

} // namespace velquin
