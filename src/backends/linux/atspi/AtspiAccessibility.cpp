#include "AtspiAccessibility.h"

#include "AtspiRequests.h"
#include "AtspiSystemWideElement.h"
#include "X11Connection.h"

#include <atspi/atspi.h>
#include <unistd.h>

namespace velquin {

// libatspi keeps its connection for the life of the process, and after an init that found no
// bus any further call of it aborts: the outcome of the one init is kept.
bool joinAccessibilityBus() {
    static const bool connected = [] {
        const int result = atspi_init();
        // 1: an earlier caller in this process already connected.
        const bool joined = result == 0 || result == 1;
        if (joined) {
            applyRequestTimeouts();
        }
        return joined;
    }();
    return connected;
}

AtspiAccessibility::AtspiAccessibility(const std::string& displayName)
    : x11_(std::make_shared<X11Connection>(displayName))
    , connected_(joinAccessibilityBus()) {}

AXUIElement AtspiAccessibility::createSystemWide() {
    return AXUIElement(
        std::make_shared<AtspiSystemWideElement>(x11_, static_cast<int>(getpid()), connected_));
}

} // namespace velquin
