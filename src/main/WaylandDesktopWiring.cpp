#include "WaylandDesktopWiring.h"

#include "backends/linux/atspi/AtspiAccessibility.h"

#include <chrono>

namespace velquin {

namespace {

std::chrono::milliseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

WaylandDesktop::WaylandDesktop(const WaylandDesktopInputs& inputs)
    : busKeys_(std::make_unique<AtspiKeyEvents>(inputs.log)) {
    inputs.log.write("Session: " + sessionDescription(inputs.session));
    std::vector<KeyTransitionSource*> keySources{busKeys_.get()};
    if (inputs.x11KeyEvents != nullptr) {
        keySources.push_back(inputs.x11KeyEvents);
    }
    keyEvents_ = std::make_unique<MergedKeyEvents>(inputs.log, std::move(keySources),
                                                   inputs.settings.fnKey, steadyNow);
    // Native windows' keys and text reach Velquin over the accessibility bus alone.
    if (!joinAccessibilityBus()) {
        inputs.log.write("This Wayland session has no accessibility bus: Velquin can neither hear "
                         "keys nor read text in its native windows");
        inputs.userNotifications.deliver(
            {u"Velquin cannot work in this session",
             u"In a Wayland session Velquin hears the keys and reads the text of applications "
             u"through the accessibility bus, and this session has none. Install at-spi2-core, "
             u"log in again and start Velquin."});
    }
}

WaylandDesktop::~WaylandDesktop() = default;

} // namespace velquin
