#pragma once

#include "app/KeyboardPreferencesWindow.h"
#include "app/LanguageCatalogue.h"
#include "app/PreferencesAutosave.h"
#include "app/TypingMode.h"
#include "gesture/SeedWindowTranslationPopover.h"
#include "gesture/TranslationController.h"
#include "platform/ports/Alerts.h"
#include "platform/ports/AppMover.h"
#include "platform/ports/Application.h"
#include "platform/ports/Desktop.h"
#include "platform/ports/DesktopBindings.h"
#include "platform/ports/HttpSession.h"
#include "platform/ports/InterfaceResources.h"
#include "platform/ports/Locale.h"
#include "platform/ports/LoginItems.h"
#include "platform/ports/Menu.h"
#include "platform/ports/NamedImages.h"
#include "platform/ports/PlatformWording.h"
#include "platform/ports/ProcessTrust.h"
#include "platform/ports/StatusBar.h"
#include "platform/ports/Updater.h"
#include "platform/services/Settings.h"
#include "translate/TranslationEngine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquin {

// What the program brings to a desktop: its preferences, how it captures text and sends
// analytics, the typing mode and keyboard-preferences window it makes, and its settings.
struct ProgramParts {
    PreferencesStore& preferences;
    TextCapture& capture;
    AnalyticsSender& analytics;
    TypingModeFactory makeTypingMode;
    KeyboardPreferencesWindowFactory makePreferencesWindowController;
    Settings settings;
    // Builds the translation engine the settings choose; when empty, the Google endpoint.
    TranslationEngineFactory makeTranslationEngine = {};
    // What the desktop lets Velquin bind to its own keys; none where it needs nothing.
    DesktopBindings* desktopBindings = nullptr;
};

// The application controller: starts the program in a fixed order, then holds its long-lived
// objects for the life of the process and answers the status menu. The translation popover and
// the gesture are operations of this same object and share its fields. One per process; main
// thread only.
//
// Its methods keep the names the program has always used, so its files carry the subsystems:
//   app/AppDelegate.cpp           start-up, termination, preferences window, updates, autostart
//   app/DestinationLanguages.cpp  the language catalogue and the two destination languages
//   app/StatusBarMenu.cpp         the status item and its menus
//   app/TrustMonitor.cpp          the accessibility consent and the regular trust check
//   app/DesktopBindingsOffer.cpp  offering the desktop's keys for Velquin's commands
//   app/VelquinApplication.cpp    how its services are made from a desktop's
// and what it inherits:
//   gesture/SeedWindowTranslationPopover.cpp  showing and hiding the popover, its text
//   gesture/TranslationController.cpp, gesture/GestureDetector.cpp  the gesture (see there)
class AppDelegate : public SeedWindowTranslationPopover,
                    public TranslationController,
                    public ApplicationDelegate {
public:
    // The desktop's services and what the program brings to them, in one.
    struct Services : SystemServices, ShellServices, ProgramParts {};

    explicit AppDelegate(Services services);
    ~AppDelegate() override;

    // Runs the start-up sequence.
    void applicationDidFinishLaunching() override;
    void applicationWillTerminate() override;
    bool applicationShouldTerminateAfterLastWindowClosed() override;

    void onFirstApplicationLaunchEver();
    void showPreferencesWindow();
    // Tells what binding the desktop's keys to Velquin's commands would change, and changes it
    // only when the user says yes.
    void offerDesktopBindings();
    // From the end of start-up on: triggers that come before it find nothing to show in.
    bool hasFinishedLaunching() const { return launched_; }
    void checkForUpdates(const MenuItem* sender);
    // A null sender is not a menu item: nothing changes.
    void setAutostartWithOSX(MenuItem* sender);

    // The language catalogue and the two destination languages.
    std::optional<LanguageEntry> languageWithCode(const std::string& code) const;
    std::optional<LanguageEntry> getPreviouslyUsedLanguage() const;
    std::optional<LanguageEntry> getPreviouslyUsedLanguage2() const;
    void setLanguage(const LanguageEntry& language);
    void setLanguage2(const LanguageEntry& language);
    void selectedLanguage(const MenuItem* sender);
    void selectedLanguage2(const MenuItem* sender);

    void addStatusBarItem();

    // The accessibility-trust monitor: one check, which arms the next one.
    void startRegularlyCheckingIfProcessIsTrusted();
    void makeTrustedMenuItem();

    std::shared_ptr<StatusItem> statusItem;
    std::unique_ptr<EventMonitor> localTap;
    std::unique_ptr<EventMonitor> globalTap;
    std::vector<LanguageEntry> bingTranslatorLanguages;
    Updater* updater = nullptr;
    std::shared_ptr<MenuItem> destLanguageMenuItem;
    std::shared_ptr<MenuItem> destLanguageMenuItem2;
    std::unique_ptr<KeyboardPreferencesWindow> preferencesWindowController;
    // A member, so that it goes before the controller whose fields it shares.
    std::unique_ptr<TypingMode> typingMode;
    std::shared_ptr<Menu> statusItemMenuAppTrusted;
    std::shared_ptr<Menu> statusItemMenuAppNotTrusted;

private:
    std::shared_ptr<MenuItem> menuItem(std::u16string title, MenuItem::Action action) const;
    // The catalogue entry at the sender's position in its menu.
    std::optional<LanguageEntry> languageAtPositionOf(const MenuItem* sender) const;
    void showChosenLanguage(MenuItem* languageItem, std::u16string_view titleFormatTail,
                            const LanguageEntry& language);
    void installStatusMenu(const std::shared_ptr<Menu>& menu);
    // False when the user declined and the application is ending.
    bool askForAccessibilityConsent();
    void endAfterMonitorFailure();
    void endApplication();

    Services appServices_;
    // Once per run: there is one controller per process.
    bool consentDialogShown_ = false;
    // Where terminating returns (the simulated desktop) nothing may follow it.
    bool ended_ = false;
    bool launched_ = false;
    std::optional<RunLoop::TimerId> trustCheckTimer_;
    // A change reaches the file within a moment, whatever ends the process afterwards.
    PreferencesAutosave preferencesAutosave_{appServices_.runLoop, appServices_.preferences};
};

} // namespace velquin
