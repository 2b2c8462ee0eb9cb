#pragma once

#include "backends/sim/SimAccessibility.h"
#include "backends/sim/SimHttpSession.h"
#include "backends/sim/SimKeyEventPoster.h"
#include "backends/sim/SimKeyEvents.h"
#include "backends/sim/SimLog.h"
#include "backends/sim/SimPasteboard.h"
#include "backends/sim/SimPointer.h"
#include "backends/sim/SimRunLoop.h"
#include "backends/sim/SimScreens.h"
#include "backends/sim/SimUserNotifications.h"
#include "backends/sim/SimWorkspace.h"
#include "platform/ports/Desktop.h"
#include "platform/services/PreferencesStore.h"

namespace velquin {

// The whole simulated desktop of one test, in memory. Preferences are memory-only unless a
// file is given.
struct SimDesktop {
    explicit SimDesktop(std::optional<std::filesystem::path> preferencesFile = std::nullopt)
        : preferences(log, std::move(preferencesFile)) {}

    SystemServices services() {
        return {runLoop, clock,         log,        pointer, workspace,      keyEvents,
                http,    accessibility, pasteboard, screens, keyEventPoster, nullptr};
    }
    Platform platform() { return services().platform(nullptr); }

    SimRunLoop runLoop;
    SimClock clock{runLoop};
    SimLog log;
    SimPointer pointer;
    SimWorkspace workspace;
    SimKeyEvents keyEvents;
    SimHttpSession http;
    SimPasteboard pasteboard;
    SimScreens screens;
    SimAccessibility accessibility{runLoop, pasteboard};
    SimKeyEventPoster keyEventPoster;
    SimUserNotifications userNotifications;
    PreferencesStore preferences;
};

} // namespace velquin
