#include "WaylandDesktopWiring.h"

namespace velquin {

WaylandDesktop::WaylandDesktop(const WaylandDesktopInputs& inputs)
    : keyEvents_(inputs.x11KeyEvents) {
    inputs.log.write("Velquin runs in a " + sessionDescription(inputs.session) + " session");
}

WaylandDesktop::~WaylandDesktop() = default;

KeyEvents& WaylandDesktop::keyEvents() const {
    return *keyEvents_;
}

} // namespace velquin
