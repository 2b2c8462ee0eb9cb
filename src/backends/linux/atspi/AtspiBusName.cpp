#include "backends/linux/atspi/AtspiBusName.h"

namespace velquin {

const char* busNameOf(AtspiAccessible* accessible) {
    const auto* application = accessible != nullptr ? accessible->parent.app : nullptr;
    return application != nullptr ? application->bus_name : nullptr;
}

} // namespace velquin
