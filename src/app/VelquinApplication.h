#pragma once

#include "app/AppDelegate.h"
#include "platform/ports/Desktop.h"
#include "platform/ports/Platform.h"

namespace velquin {

// The whole program on one desktop's services, as the process entry starts it: the platform
// registry installed for the program's life, the application controller made the
// application's delegate, and control handed to the application.
class VelquinApplication {
public:
    // The registry and the controller's services are both made from `desktop`.
    VelquinApplication(const Desktop& desktop, ProgramParts parts);
    VelquinApplication(const VelquinApplication&) = delete;
    VelquinApplication& operator=(const VelquinApplication&) = delete;

    // Runs the application: launching, then events until it ends. On the simulated desktop it
    // returns once launching has finished.
    void run();

    AppDelegate& appDelegate() { return appDelegate_; }

private:
    // What the registry's class-level operations read, for as long as the program runs.
    const Settings settings_;
    Platform platform_;
    PlatformInstallation installation_;
    Application& application_;
    AppDelegate appDelegate_;
};

} // namespace velquin
