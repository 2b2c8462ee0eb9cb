#pragma once

#include "platform/ports/KeyEventPoster.h"

namespace velquin {

// Posts nothing: stands in where the display has no XTest, so no key reaches another application.
class NoKeyEventPoster final : public KeyEventPoster {
public:
    bool postToPid(int, const KeyEvent&) override { return false; }
};

} // namespace velquin
