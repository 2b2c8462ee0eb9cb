#pragma once

#include "backends/linux/atspi/GObjectRef.h"

#include <atspi/atspi.h>
#include <vector>

namespace velquin {

// libatspi 2.46 keeps, for the life of the process, the application objects of a bus it has
// left: disposed, yet still found by their bus names. A new bus reuses those names (the
// registry's well-known one always, unique names from ":1.0" again), so without help the new bus
// would show an empty desktop and unreachable applications.
class LeftBusApplications {
public:
    // Holds the application objects of the bus joined now: the registry's and those of the
    // desktop's applications. Only while joined.
    void holdCurrentOnes();
    // Makes the held objects, which leaving the bus disposed, fresh applications on the bus
    // joined now, as libatspi makes the ones it finds first. Only while joined.
    void renewOnCurrentBus();

private:
    std::vector<GObjectRef<AtspiApplication>> applications_;
};

} // namespace velquin
