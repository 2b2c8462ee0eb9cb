#include "app/AppDelegate.h"

#include "app/LoginItemOfAnotherCopyOffer.h"
#include "translate/GoogleTranslateByURL.h"
#include "translate/RefusingTranslationEngine.h"

namespace velquin {
namespace {

constexpr char hasBeenLaunchedBeforeKey[] = "HasBeenLaunchedBefore";
constexpr char hasBeenLaunchedAtLeastOnceKey[] = "HasBeenLaunchedAtLeastOnce";

Alert welcomeAlert(const PlatformWording& wording) {
    const auto symbol = wording.optionKeySymbol();
    return {
        u"Welcome To Velquin! \U0001F60B",
        u"To translate some text, point your mouse cursor over a piece of text on your screen, "
        u"and quickly do the following: Press Control key \u2192 Release Control key \u2192 "
        u"Again press AND HOLD Control key (to read the translation) \u2192 Release Control (to "
        u"hide the translation).\n\nIf you've selected a piece of text, you can replace it with "
        u"the translation while holding Control by pressing " +
            wording.optionKeyName() + (symbol.empty() ? u"" : u" " + symbol),
        std::nullopt,
        std::nullopt,
        std::nullopt,
    };
}

} // namespace

AppDelegate::AppDelegate(Services services)
    : SeedWindowTranslationPopover({services.windows, services.popovers, services.animator})
    , TranslationController({services.runLoop, services.clock, services.log, services.preferences,
                             services.pointer, services.workspace, services.capture, *this,
                             services.analytics})
    , appServices_(std::move(services)) {}

AppDelegate::~AppDelegate() {
    // The process-long chain of trust checks must not outlive the controller, as it can in tests.
    if (trustCheckTimer_) {
        appServices_.runLoop.cancelTimer(*trustCheckTimer_);
    }
}

void AppDelegate::applicationDidFinishLaunching() {
    auto& preferences = appServices_.preferences;

    // Unusable settings must not send the text where the defaults point.
    if (const auto& unusable = appServices_.settings.unusableBecause) {
        googleTranslator = std::make_unique<RefusingTranslationEngine>(appServices_.log, *unusable);
    } else if (appServices_.makeTranslationEngine) {
        googleTranslator = appServices_.makeTranslationEngine();
    } else {
        googleTranslator = std::make_unique<GoogleTranslateByURL>(
            appServices_.http, appServices_.log, appServices_.settings.translationHost,
            appServices_.settings.translationClient,
            appServices_.settings.translationClientFallbacks);
    }

    appServices_.appMover.moveToApplicationsFolderIfNecessary();

    updater = &appServices_.updater;
    updater->setSendsSystemProfile(true);

    if (!preferences.boolForKey(hasBeenLaunchedBeforeKey)) {
        appServices_.alerts.runModal(welcomeAlert(appServices_.wording));
        appServices_.analytics.sendFirstLaunchEverAnalytics();
        onFirstApplicationLaunchEver();
        preferences.setBool(hasBeenLaunchedBeforeKey, true);
    } else {
        offerToStartThisCopyAtLogin(appServices_.loginItems, appServices_.alerts, preferences);
    }

    // The very first launch never checks for updates.
    if (preferences.boolForKey(hasBeenLaunchedAtLeastOnceKey)) {
        updater->checkForUpdatesInBackground();
    } else {
        preferences.setBool(hasBeenLaunchedAtLeastOnceKey, true);
    }

    addStatusBarItem();

    startRegularlyCheckingIfProcessIsTrusted();
    if (ended_) {
        return;
    }

    popOverViewController =
        std::make_unique<PopOverViewController>(appServices_.interfaceResources);
    popOverViewController->loadView();

    lastControlKeyPressedTime = appServices_.clock.now();

    if (appServices_.makeTypingMode) {
        typingMode = appServices_.makeTypingMode(*this);
        typingMode->registerTypingModeObserver();
    }

    if (appServices_.makePreferencesWindowController) {
        preferencesWindowController = appServices_.makePreferencesWindowController();
    }
    if (preferencesWindowController) {
        preferencesWindowController->loadWindow();
    }
    launched_ = true;
}

void AppDelegate::applicationWillTerminate() {
    preferencesAutosave_.writeNow();
}

bool AppDelegate::applicationShouldTerminateAfterLastWindowClosed() {
    return false;
}

void AppDelegate::onFirstApplicationLaunchEver() {
    appServices_.loginItems.addToLoginItems();
}

void AppDelegate::showPreferencesWindow() {
    if (!preferencesWindowController) {
        return;
    }
    preferencesWindowController->showWindow();
    appServices_.application.activateIgnoringOtherApps(true);
}

void AppDelegate::checkForUpdates(const MenuItem* sender) {
    if (updater != nullptr) {
        updater->checkForUpdates(sender);
    }
}

void AppDelegate::setAutostartWithOSX(MenuItem* sender) {
    if (sender == nullptr) {
        return;
    }
    // The check mark first, then the login item; the helper's outcome is not read back.
    if (sender->state() == MenuItemState::On) {
        sender->setState(MenuItemState::Off);
        appServices_.loginItems.removeFromLoginItems();
    } else {
        sender->setState(MenuItemState::On);
        appServices_.loginItems.addToLoginItems();
    }
}

void AppDelegate::endApplication() {
    ended_ = true;
    appServices_.application.terminate();
}

} // namespace velquin
