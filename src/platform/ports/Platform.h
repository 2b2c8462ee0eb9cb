#pragma once

namespace velquin {

class Accessibility;
class Clock;
class HttpSession;
class KeyEventPoster;
class Log;
class MachineIdentity;
class Pasteboard;
class PointerLocation;
class RunLoop;
class Screens;
class Workspace;
struct Settings;

// The platform services that class-level operations reach. `src/main` installs the real ones at
// start; each test installs its own for its duration. Entries may be empty where nothing uses
// them. Installed and read on the main thread; each entry's own header says where it may be used.
struct Platform {
    RunLoop* runLoop = nullptr;
    Clock* clock = nullptr;
    Log* log = nullptr;
    PointerLocation* pointer = nullptr;
    Workspace* workspace = nullptr;
    HttpSession* http = nullptr;
    MachineIdentity* machineIdentity = nullptr;
    const Settings* settings = nullptr;
    Accessibility* accessibility = nullptr;
    Pasteboard* pasteboard = nullptr;
    Screens* screens = nullptr;
    KeyEventPoster* keyEventPoster = nullptr;

    // The installed services; aborts when none are installed, which is a programming error.
    static Platform& current();
};

// Installs `platform` for the life of this guard; guards nest and restore what was there.
class PlatformInstallation {
public:
    explicit PlatformInstallation(Platform& platform);
    ~PlatformInstallation();
    PlatformInstallation(const PlatformInstallation&) = delete;
    PlatformInstallation& operator=(const PlatformInstallation&) = delete;

private:
    Platform* previous_;
};

} // namespace velquin
