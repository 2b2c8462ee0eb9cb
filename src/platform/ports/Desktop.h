#pragma once

#include "platform/ports/Platform.h"

namespace velquin {

class Accessibility;
class Alerts;
class Animator;
class AppMover;
class Application;
class Clock;
class HttpSession;
class InterfaceResources;
class KeyEventPoster;
class KeyEvents;
class Locale;
class Log;
class LoginItems;
class MachineIdentity;
class NamedImages;
class Pasteboard;
class PlatformWording;
class PointerLocation;
class PopoverFactory;
class ProcessTrust;
class RunLoop;
class Screens;
class StatusBar;
class Updater;
class WindowFactory;
class Workspace;

// The services of the desktop around the program: time, events, other applications, the
// clipboard, the network. Main thread.
struct SystemServices {
    RunLoop& runLoop;
    Clock& clock;
    Log& log;
    PointerLocation& pointer;
    Workspace& workspace;
    KeyEvents& keyEvents;
    HttpSession& http;
    Accessibility& accessibility;
    Pasteboard& pasteboard;
    Screens& screens;
    KeyEventPoster& keyEventPoster;
    // None where nothing needs the machine's identity (the simulated desktop).
    MachineIdentity* machineIdentity;

    // The registry's entries, with `settings` for the class-level operations that read them.
    Platform platform(const Settings* settings) const {
        Platform entries;
        entries.runLoop = &runLoop;
        entries.clock = &clock;
        entries.log = &log;
        entries.pointer = &pointer;
        entries.workspace = &workspace;
        entries.http = &http;
        entries.machineIdentity = machineIdentity;
        entries.settings = settings;
        entries.accessibility = &accessibility;
        entries.pasteboard = &pasteboard;
        entries.screens = &screens;
        entries.keyEventPoster = &keyEventPoster;
        return entries;
    }
};

// The program's own user interface and the system services around it: status item, images,
// windows, popovers, alerts, the application object, login items, updates, and the platform's
// words for its texts. Main thread.
struct ShellServices {
    StatusBar& statusBar;
    NamedImages& images;
    InterfaceResources& interfaceResources;
    WindowFactory& windows;
    PopoverFactory& popovers;
    Animator& animator;
    Alerts& alerts;
    Application& application;
    LoginItems& loginItems;
    Updater& updater;
    AppMover& appMover;
    Locale& locale;
    ProcessTrust& processTrust;
    const PlatformWording& wording;
};

// Every service one desktop offers the program: the real desktop and the simulated one each
// fill one of these, and both the registry and the application controller's services are made
// from it, so that each object is named once.
struct Desktop {
    SystemServices system;
    ShellServices shell;
};

} // namespace velquin
