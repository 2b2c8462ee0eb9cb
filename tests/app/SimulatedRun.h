#pragma once

#include "app/RecordingPreferencesWindow.h"
#include "app/RecordingTypingMode.h"
#include "app/TypingModeWiring.h"
#include "app/VelquinApplication.h"
#include "backends/sim/SimDesktop.h"
#include "backends/sim/SimShell.h"
#include "backends/sim/SimShortcutBinder.h"
#include "backends/sim/SimWindowLayouts.h"
#include "fakes/GestureKeys.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingTextCapture.h"

#include <optional>

namespace velquin {

// One run of the program on a simulated desktop and shell: trusted, with the application's
// resources, until a test says otherwise before `start`. Preferences are memory-only unless a
// file is given, which a later run may read again.
struct SimulatedRun {
    explicit SimulatedRun(std::optional<std::filesystem::path> preferencesFile = std::nullopt)
        : desktop(std::move(preferencesFile)) {
        shell.images.addImage("LightAndDarkIcon", {32, 32});
        shell.images.addImage("AppIcon-Inverted-32", {32, 32});
        shell.interfaceResources.defineLayout("PopOverViewController", {"textField"});
        shell.processTrust.setTrusted(true);
        settings.translationHost = "example.test";
        capture.textUnderPointer = u"Hello";
        desktop.pointer.moveTo({300, 400});
    }

    // The one call the process entry makes.
    void start() {
        velquin.emplace(Desktop{desktop.services(), shell.services()}, parts());
        velquin->run();
    }

    AppDelegate& app() { return velquin->appDelegate(); }
    SimStatusItem& statusItem() { return *shell.statusBar.items().at(0); }
    // Item `index` of the menu the status item shows now.
    MenuItem& shownItem(std::size_t index) { return *statusItem().menu()->items().at(index); }

    // The gesture's key events go to the desktop's global monitors, as the user's would.
    void startGesture() {
        velquin::startGesture(desktop.runLoop, [this](const FlagsChangedEvent& event) {
            desktop.keyEvents.sendGlobal(event);
        });
    }

    SimDesktop desktop;
    SimShell shell{desktop.runLoop};
    Settings settings;
    RecordingTextCapture capture;
    RecordingAnalytics analytics;
    // The real typing mode and keyboard-preferences window in place of the recording stand-ins.
    bool realTypingMode = false;
    // What the desktop offers to bind; none unless a test gives one.
    DesktopBindings* desktopBindings = nullptr;
    NotificationCenter notificationCenter;
    SimWindowLayouts layouts{desktop.preferences, desktop.log};
    SimShortcutBinder binder{desktop.preferences, desktop.log};
    std::optional<VelquinApplication> velquin;

private:
    TypingModeServices typingModeServices() {
        return {desktop.runLoop, desktop.log, desktop.preferences, notificationCenter,
                layouts,         binder,      analytics,           desktop.userNotifications};
    }
    ProgramParts parts() {
        return {desktop.preferences,
                capture,
                analytics,
                realTypingMode ? makeTypingModeFactory(typingModeServices())
                               : [this](TranslationController&) -> std::unique_ptr<TypingMode> {
                    return std::make_unique<RecordingTypingMode>(shell.journal);
                },
                realTypingMode ? makePreferencesWindowFactory(typingModeServices())
                               : [this]() -> std::unique_ptr<KeyboardPreferencesWindow> {
                    return std::make_unique<RecordingPreferencesWindow>(shell.journal);
                },
                settings,
                {},
                desktopBindings};
    }
};

} // namespace velquin
