#pragma once

namespace velquin {

// What the application object tells the program about its life. Main thread.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching() = 0;
    virtual void applicationWillTerminate() = 0;
    virtual bool applicationShouldTerminateAfterLastWindowClosed() = 0;
};

// This program's application object. Main thread only.
class Application {
public:
    virtual ~Application() = default;
    // Tells `delegate` that launching has finished, then handles events until the application
    // ends. `delegate` must outlive the call.
    virtual void run(ApplicationDelegate& delegate) = 0;
    // Brings the application in front; `ignoringOtherApps` even when another one is active.
    virtual void activateIgnoringOtherApps(bool ignoringOtherApps) = 0;
    // Ends the application the normal way: the delegate's `applicationWillTerminate` runs, then
    // the process ends. Where it returns (a simulated desktop), the caller does nothing more.
    virtual void terminate() = 0;
};

} // namespace velquin
