#pragma once

#include "backends/sim/SimAlerts.h"
#include "backends/sim/SimAnimator.h"
#include "backends/sim/SimAppMover.h"
#include "backends/sim/SimInterfaceResources.h"
#include "backends/sim/SimJournal.h"
#include "backends/sim/SimLocale.h"
#include "backends/sim/SimLoginItems.h"
#include "backends/sim/SimNamedImages.h"
#include "backends/sim/SimOwnApplication.h"
#include "backends/sim/SimPlatformWording.h"
#include "backends/sim/SimPopovers.h"
#include "backends/sim/SimProcessTrust.h"
#include "backends/sim/SimStatusBar.h"
#include "backends/sim/SimUpdater.h"
#include "backends/sim/SimWindows.h"
#include "platform/ports/Desktop.h"

namespace velquin {

// The simulated application shell of one test: this program's own user interface and the
// system services around it, over the run loop of a simulated desktop. `journal` records the
// order of what was asked of it.
struct SimShell {
    explicit SimShell(SimRunLoop& runLoop)
        : animator(runLoop) {}

    SimJournal journal;
    SimAnimator animator;
    SimInterfaceResources interfaceResources{animator, journal};
    SimWindows windows;
    SimPopovers popovers;
    SimStatusBar statusBar{journal};
    SimNamedImages images;
    SimAlerts alerts{journal};
    SimOwnApplication application{journal};
    SimLoginItems loginItems{journal};
    SimUpdater updater{journal};
    SimAppMover appMover{journal};
    SimLocale locale;
    SimProcessTrust processTrust{journal};
    SimPlatformWording wording;

    ShellServices services() {
        return {statusBar, images, interfaceResources, windows,    popovers,
                animator,  alerts, application,        loginItems, updater,
                appMover,  locale, processTrust,       wording};
    }
};

} // namespace velquin
