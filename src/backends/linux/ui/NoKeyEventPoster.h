#pragma once

#include "platform/KeyEventPoster.h"

namespace velquin {

// Posts nothing: stands in where the display has no XTest, so no key reaches another application.
class NoKeyEventPoster final : public KeyEventPoster {
public:
    void postToPid(int, const KeyEvent&) override {}
};

} // namespace velquin
