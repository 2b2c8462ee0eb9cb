#pragma once

#include "backends/sim/SimDesktop.h"
#include "gesture/TranslationController.h"

namespace velquin {

// A translation controller's services from the simulated desktop, with the capture, popover and
// analytics the test chooses.
inline TranslationController::Services simulatedControllerServices(SimDesktop& desktop,
                                                                   TextCapture& capture,
                                                                   TranslationPopover& popover,
                                                                   AnalyticsSender& analytics) {
    return {desktop.runLoop, desktop.clock,     desktop.log, desktop.preferences,
            desktop.pointer, desktop.workspace, capture,     popover,
            analytics};
}

} // namespace velquin
