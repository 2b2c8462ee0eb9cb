#pragma once

#include "platform/ports/AppMover.h"

namespace velquin {

// Linux has no Applications folder to offer a move to: the program runs where it is installed.
class ImmediateAppMover final : public AppMover {
public:
    void moveToApplicationsFolderIfNecessary() override {}
};

} // namespace velquin
