#include "backends/linux/atspi/AtspiAccessibility.h"

#include "backends/linux/atspi/AccessibilityBusWatch.h"
#include "backends/linux/atspi/AtspiFocusEvents.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/linux/atspi/AtspiSystemWideElement.h"
#include "backends/linux/atspi/LeftBusApplications.h"
#include "backends/linux/x11/XcbConnection.h"

#include <atspi/atspi.h>
#include <unistd.h>

namespace velquin {
namespace {

enum class BusState { notTried, joined, absent };

// libatspi's connection is one for the process; after an init that found no bus, any further
// call but atspi_exit aborts the process, so the outcome of the last init is kept.
BusState busState = BusState::notTried;
unsigned busGeneration = 0;
LeftBusApplications leftApplications;

} // namespace

bool joinAccessibilityBus() {
    if (busState == BusState::notTried) {
        const int result = atspi_init();
        // 1: an earlier caller in this process already connected.
        const bool joined = result == 0 || result == 1;
        if (joined) {
            applyRequestTimeouts();
        }
        busState = joined ? BusState::joined : BusState::absent;
    }
    return busState == BusState::joined;
}

bool rejoinAccessibilityBus() {
    if (busState == BusState::joined) {
        leftApplications.holdCurrentOnes();
    }
    if (busState != BusState::notTried) {
        // Closes the old connection and disposes what libatspi cached from it; a fresh init
        // asks the session (and the root window) for the bus address again.
        atspi_exit();
        busState = BusState::notTried;
        ++busGeneration;
    }
    const bool joined = joinAccessibilityBus();
    if (joined) {
        leftApplications.renewOnCurrentBus();
    }
    return joined;
}

unsigned accessibilityBusGeneration() {
    return busGeneration;
}

AtspiAccessibility::AtspiAccessibility(const std::string& displayName)
    : AtspiAccessibility(displayName, nullptr, false) {}

AtspiAccessibility::AtspiAccessibility(const std::string& displayName,
                                       CompositorWindows* compositor, bool focusForPointer)
    : x11_(std::make_shared<XcbConnection>(displayName))
    , compositor_(compositor)
    , focusForPointer_(focusForPointer) {
    joinAccessibilityBus();
    followKeyboardFocus(static_cast<int>(getpid()));
    watchTheBus();
}

AtspiAccessibility::~AtspiAccessibility() = default;

bool AtspiAccessibility::isConnected() const {
    return busState == BusState::joined;
}

void AtspiAccessibility::watchTheBus() {
    if (!watch_) {
        watch_ = AccessibilityBusWatch::onSessionBus();
    }
}

AXUIElement AtspiAccessibility::createSystemWide() {
    watchTheBus();
    if (watch_ && watch_->takeNewOwner()) {
        rejoinAccessibilityBus();
    }
    const bool joined = joinAccessibilityBus();
    followKeyboardFocus(static_cast<int>(getpid()));
    return AXUIElement(std::make_shared<AtspiSystemWideElement>(
        windowSources(), static_cast<int>(getpid()), joined));
}

} // namespace velquin
