#pragma once

#include "backends/sim/SimDesktop.h"
#include "platform/ports/Platform.h"

namespace velquin {

// A simulated desktop's registry, installed for the life of this object. `entries` starts as
// the desktop's own; a test that reaches something the desktop does not simulate (a real HTTP
// session, the settings, a machine identity) points that one entry elsewhere, and the
// class-level operations find it there.
class SimPlatformInstallation {
public:
    explicit SimPlatformInstallation(SimDesktop& desktop)
        : entries(desktop.platform()) {}

    Platform entries;

private:
    PlatformInstallation installation_{entries};
};

} // namespace velquin
