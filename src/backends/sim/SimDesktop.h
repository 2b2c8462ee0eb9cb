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
#include "platform/ports/Platform.h"
#include "platform/services/PreferencesStore.h"

namespace velquin {

// The whole simulated desktop of one test, in memory. Preferences are memory-only unless a
// file is given.
struct SimDesktop {
    explicit SimDesktop(std::optional<std::filesystem::path> preferencesFile = std::nullopt)
        : preferences(log, std::move(preferencesFile)) {}

    Platform platform() {
        Platform services;
        services.runLoop = &runLoop;
        services.clock = &clock;
        services.log = &log;
        services.pointer = &pointer;
        services.workspace = &workspace;
        services.http = &http;
        services.accessibility = &accessibility;
        services.pasteboard = &pasteboard;
        services.screens = &screens;
        services.keyEventPoster = &keyEventPoster;
        return services;
    }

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
