#include "CommandLine.h"
#include "RunningVelquinAction.h"
#include "SessionStart.h"
#include "TranslationEngineWiring.h"
#include "TypingShortcutBinder.h"
#include "UpdateCheckAlert.h"
#include "WaylandDesktopWiring.h"
#include "analytics/AnalyticsManagerSender.h"
#include "app/TypingModeWiring.h"
#include "app/VelquinApplication.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/CaretPointerLocation.h"
#include "backends/linux/atspi/X11Workspace.h"
#include "backends/linux/qt/ClipboardHandover.h"
#include "backends/linux/qt/EmptyPasteboard.h"
#include "backends/linux/qt/NoKeyEventPoster.h"
#include "backends/linux/qt/NoTrayNotice.h"
#include "backends/linux/qt/QtAlerts.h"
#include "backends/linux/qt/QtAnimator.h"
#include "backends/linux/qt/QtApplication.h"
#include "backends/linux/qt/QtClock.h"
#include "backends/linux/qt/QtInterfaceResources.h"
#include "backends/linux/qt/QtNamedImages.h"
#include "backends/linux/qt/QtPasteboard.h"
#include "backends/linux/qt/QtPointerLocation.h"
#include "backends/linux/qt/QtPopovers.h"
#include "backends/linux/qt/QtRunLoop.h"
#include "backends/linux/qt/QtScreens.h"
#include "backends/linux/qt/QtStatusBar.h"
#include "backends/linux/qt/QtWindowLayouts.h"
#include "backends/linux/qt/QtWindows.h"
#include "backends/linux/qt/SessionEndSaving.h"
#include "backends/linux/qt/TerminationSignals.h"
#include "backends/linux/qt/WindowingKind.h"
#include "backends/linux/system/ApplicationActions.h"
#include "backends/linux/system/AtspiProcessTrust.h"
#include "backends/linux/system/DesktopBindingOffers.h"
#include "backends/linux/system/EnvironmentLocale.h"
#include "backends/linux/system/FeedUpdater.h"
#include "backends/linux/system/FirstUseHttpSession.h"
#include "backends/linux/system/FreedesktopNotifications.h"
#include "backends/linux/system/HmacMachineIdentity.h"
#include "backends/linux/system/ImmediateAppMover.h"
#include "backends/linux/system/LinuxDesktopWording.h"
#include "backends/linux/system/LinuxSettings.h"
#include "backends/linux/system/PosixTextFilterSession.h"
#include "backends/linux/system/SaveAtExit.h"
#include "backends/linux/system/XdgLoginItems.h"
#include "backends/linux/system/XdgPaths.h"
#include "backends/linux/wayland/CompositorChoice.h"
#include "backends/linux/wayland/CompositorPointerLocation.h"
#include "backends/linux/wayland/ShellExtensionBindingOffer.h"
#include "backends/linux/wayland/WaylandClipboardHandover.h"
#include "backends/linux/wayland/WaylandPasteServices.h"
#include "backends/linux/x11/X11KeyEvents.h"
#include "backends/linux/x11/XTestKeyEventPoster.h"
#include "capture/AccessibilityTextCapture.h"
#include "platform/services/CurlHttpSession.h"
#include "platform/services/NotificationCenter.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/SettingsProblemNotification.h"
#include "platform/services/StderrLog.h"
#include "platform/services/Text.h"
#include "translate/TranslationEngineChoice.h"
#include "typing/TypingModeNotifications.h"

#include <QApplication>
#include <QDBusConnection>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

using namespace velquin;

int main(int argc, char** argv) {
    RunRequest runRequest;
    if (const auto status =
            handleCommandLine(argc, argv, VELQUIN_VERSION, std::cout, std::cerr, runRequest)) {
        return *status;
    }
    // Asking the Velquin that runs needs no display, and starts nothing.
    if (!runRequest.triggerAction.empty()) {
        return askRunningVelquin(argc, argv, runRequest.triggerAction, std::cerr);
    }
    const auto session = sessionBeforeQtStarts();
    if (!session) {
        return 1;
    }
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velquin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velquin"));

    StderrLog log;
    // Before the name is claimed: a call to the name must find someone to answer it.
    ApplicationActions actions(
        QDBusConnection::sessionBus(), {preferencesAction, translateAction, typingPanelAction},
        {{"Translate", translateAction}, {"OpenTypingPanel", typingPanelAction}});
    const auto sessionInstance = claimSessionInstance(log, *session);
    if (!sessionInstance) {
        return runRequest.showPreferences ? showPreferencesInRunningVelquin(log) : 0;
    }
    const auto settingsFile = settingsFilePath();
    if (!settingsFile) {
        log.write("No configuration folder is known: the default settings apply");
    }
    const SettingsOnLinux allSettings =
        settingsFile ? loadSettingsOnLinux(*settingsFile, log) : SettingsOnLinux{};
    const Settings& settings = allSettings.portable;
    // Without a configuration folder the preferences last for this run only.
    PreferencesStore preferences(log, preferencesFilePath());
    // Qt ends the process with exit() when the X server goes away.
    const SaveAtExit savePreferencesAtExit([&preferences] { preferences.synchronize(); });
    const SessionEndSaving savePreferencesAtSessionEnd(
        [&preferences] { preferences.synchronize(); });
    QtRunLoop runLoop;
    // After the run loop: completions of requests cancelled at exit still post to it.
    // The HTTP session's worker thread and libcurl's set-up come with the first request.
    FirstUseHttpSession http([&settings] {
        return std::make_unique<CurlHttpSession>(
            CurlHttpSession::Options{.caBundlePath = settings.caBundlePath});
    });
    // The offline engine's pipelines, only where an engine runs them (a worker thread); like
    // HTTP, their completions post to the run loop.
    std::optional<PosixTextFilterSession> textFilters;
    if (needsTextFilters(settings)) {
        textFilters.emplace();
    }
    const auto engine =
        translationEngineFromSettings(settings, http, textFilters ? &*textFilters : nullptr, log);

    QtClock clock;
    QtPointerLocation qtPointer;
    QtScreens screens;
    X11Workspace workspace("");
    // In a Wayland session only the compositor knows where its windows lie, and the pointer where
    // it tells it; where it does not, the keyboard focus stands in for the pointer, and the
    // pointer location for the popover is the caret's.
    const auto compositor =
        session->isWayland() ? compositorWindowsForSession(QDBusConnection::sessionBus()) : nullptr;
    const bool focusForPointer =
        session->isWayland() && (!compositor || !compositor->tellsPointer());
    AtspiAccessibility accessibility("", compositor.get(), focusForPointer);
    CaretPointerLocation caretPointer(accessibility.windowSources(), static_cast<int>(getpid()));
    CompositorPointerLocation compositorPointer(compositor.get(), caretPointer);
    PointerLocation& pointer =
        session->isWayland() ? static_cast<PointerLocation&>(compositorPointer) : qtPointer;
    // Where the compositor offers them, the clipboard without the focus (data control: sway,
    // KWin) and the paste keystroke into native windows (virtual keyboard: sway; RemoteDesktop
    // portal: KDE, GNOME); X11's serve elsewhere. Where the display has no clipboard or no XTest
    // either, captures fall back to the elements' texts.
    WaylandPasteServices waylandPaste;
    if (session->isWayland()) {
        waylandPaste = openWaylandPasteServices(
            log, QDBusConnection::sessionBus(), remoteDesktopTokenPath(),
            compositor ? focusedProcessFrom(*compositor) : FocusedProcess{});
    }
    EmptyPasteboard noPasteboard;
    const auto clipboard = waylandPaste.pasteboard ? nullptr : QtPasteboard::open(log);
    Pasteboard& pasteboard = waylandPaste.pasteboard ? *waylandPaste.pasteboard
                             : clipboard             ? static_cast<Pasteboard&>(*clipboard)
                                                     : noPasteboard;
    NoKeyEventPoster noKeyEventPoster;
    const auto xtestPoster = XTestKeyEventPoster::open(log, "");
    KeyEventPoster& keyEventPoster = waylandPaste.keyEventPoster ? *waylandPaste.keyEventPoster
                                     : xtestPoster ? static_cast<KeyEventPoster&>(*xtestPoster)
                                                   : noKeyEventPoster;
    X11KeyEvents x11KeyEvents(log, "", allSettings.desktop.fnKey);
    AtspiProcessTrust processTrust(log, QDBusConnection::sessionBus(), session->kind,
                                   SessionDisplays::fromEnvironment());
    XdgLoginItems loginItems(log, autostartEntryPath().value_or(std::filesystem::path()),
                             runningExecutable().value_or(std::filesystem::path()));
    ImmediateAppMover appMover;
    EnvironmentLocale locale;
    const LinuxDesktopWording wording(*session);
    HmacMachineIdentity machineIdentity;

    // The installed package puts the symbolic icon into hicolor.
    QtNamedImages images(QStringLiteral(":/images"),
                         {{"LightAndDarkIcon", QStringLiteral("org.velquin.Velquin-symbolic")},
                          {"AppIcon-Inverted-32", QStringLiteral("org.velquin.Velquin-symbolic")}});
    // Not an alert: one would hold up start-up, a login's above all, until the user answers it.
    FreedesktopNotifications userNotifications(log, QDBusConnection::sessionBus());
    // Where no tray hosts the status item the user is told, once the panel, which a login
    // starts with Velquin, has had time to start too.
    const char* currentDesktops = std::getenv("XDG_CURRENT_DESKTOP");
    NoTrayTelling noTrayTelling{
        [&userNotifications](const UserNotification& notice, std::function<void()> whenNotShown) {
            userNotifications.deliver(notice, std::move(whenNotShown));
        },
        noTrayNotice(currentDesktops == nullptr ? "" : currentDesktops), std::chrono::seconds(5)};
    QtStatusBar statusBar(images, log, std::move(noTrayTelling));
    actions.setHandler({preferencesAction},
                       [&statusBar](const std::string&) { statusBar.showMenuWindow(); });
    if (runRequest.showPreferences) {
        statusBar.showMenuWindow();
    }
    QtAnimator animator;
    QtInterfaceResources interfaceResources(animator);
    QtWindows windows;
    // Under XWayland the popover bypasses the compositor's placement, which sway's would centre.
    QtPopovers popovers(
        windowingKindOf(session->isWayland(), QApplication::platformName().toStdString()));
    QtAlerts alerts;
    if (const auto problems = settingsProblemNotification(settings)) {
        userNotifications.deliver(*problems);
    }
    FeedUpdater updater(http, runLoop, log, settings.updateFeedUrl, VELQUIN_VERSION,
                        [&alerts](const UpdateCheckResult& result) {
                            alerts.runModal(updateCheckAlert(result, VELQUIN_VERSION));
                        });
    QtApplication application(qtApplication);
    const TerminationSignals terminationSignals([&](int signalNumber) {
        log.write("Quitting on signal " + std::to_string(signalNumber) + " (" +
                  strsignal(signalNumber) + ")");
        application.terminate();
    });
    AccessibilityTextCapture capture;
    AnalyticsManagerSender analytics;

    NotificationCenter notificationCenter;
    QtWindowLayouts layouts(preferences, log);
    const auto typingShortcut =
        makeTypingShortcutBinder(*session, log, preferences, QDBusConnection::sessionBus());
    ShortcutBinder& shortcutBinder = *typingShortcut.binder;
    shortcutBinder.addBindingObserver([&layouts, &typingShortcut] {
        const auto problem = typingShortcut.problem();
        layouts.showShortcutMessage(problem ? toUtf16(*problem) : std::u16string());
    });
    // The store tells no one of a recorded shortcut: bind the new one.
    layouts.onShortcutStored([&](const std::string&) { typingShortcut.rebind(); });
    const TypingModeServices typingMode{
        runLoop,        log,       preferences,      notificationCenter, layouts,
        shortcutBinder, analytics, userNotifications};

    // The one place where a Wayland session's objects are made and put in the place of X11's.
    std::optional<WaylandDesktop> wayland;
    if (session->isWayland()) {
        wayland.emplace(WaylandDesktopInputs{*session, log, QDBusConnection::sessionBus(),
                                             userNotifications, allSettings.desktop,
                                             session->hasX11() ? &x11KeyEvents : nullptr});
    }
    KeyEvents& keyEvents = wayland ? wayland->keyEvents() : x11KeyEvents;

    // Where Velquin hears no keys of native windows, the desktop's own keys can run its commands.
    std::optional<DesktopBindingOffers> desktopBindings;
    if (session->isWayland()) {
        const char* swaySocket = std::getenv("SWAYSOCK");
        const auto config = configHome();
        desktopBindings.emplace(
            bindingDesktopFrom(currentDesktops == nullptr ? "" : currentDesktops,
                               swaySocket != nullptr && *swaySocket != '\0'),
            log, QDBusConnection::sessionBus(),
            config ? *config / "kwinrc" : std::filesystem::path());
    }
    // On GNOME Shell the text under the pointer needs Velquin's extension, offered first.
    std::optional<ShellExtensionBindingOffer> shellExtensionOffer;
    if (desktopBindings && session->compositor == Compositor::gnomeShell) {
        shellExtensionOffer.emplace(*desktopBindings, QDBusConnection::sessionBus(),
                                    shellExtensionPlaces(), log, userNotifications);
    }
    DesktopBindings* bindingOffers = nullptr;
    if (shellExtensionOffer) {
        bindingOffers = &*shellExtensionOffer;
    } else if (desktopBindings) {
        bindingOffers = &*desktopBindings;
    }

    const Desktop desktop{{runLoop, clock, log, pointer, workspace, keyEvents, http, accessibility,
                           pasteboard, screens, keyEventPoster, &machineIdentity},
                          {statusBar, images, interfaceResources, windows, popovers, animator,
                           alerts, application, loginItems, updater, appMover, locale, processTrust,
                           wording}};
    // Declared after every service it uses, so its monitors and windows go first.
    VelquinApplication velquin(
        desktop, {preferences, capture, analytics, makeTypingModeFactory(typingMode),
                  makePreferencesWindowFactory(typingMode), settings, engine, bindingOffers});
    velquin.appDelegate().ownProcessIdentifier = static_cast<int>(getpid());
    // The desktop's triggers (velquin --translate, KWin's Control tap, velquin --typing-panel).
    actions.setHandler({translateAction, typingPanelAction}, [&](const std::string& action) {
        if (!velquin.appDelegate().hasFinishedLaunching()) {
            log.write("Ignored the trigger '" + action + "': Velquin is still starting");
        } else if (action == translateAction) {
            velquin.appDelegate().translationTriggered();
        } else {
            log.write("Trigger: typing panel");
            notificationCenter.postNotificationName(openTypingModeNotification, nullptr);
        }
    });
    velquin.run();
    // Velquin owns the clipboard after putting back what another application had copied; it
    // must not empty when Velquin exits.
    const auto executable = runningExecutable();
    const ClipboardKeeper keeper{executable ? executable->parent_path() / "velquin-clipboard-keeper"
                                            : std::filesystem::path(),
                                 std::chrono::hours(24)};
    if (waylandPaste.pasteboard) {
        handOverWaylandClipboardBeforeExit(log, keeper, *waylandPaste.pasteboard);
    } else if (clipboard) {
        handOverClipboardBeforeExit(log, keeper);
    }
    return 0;
}
