#include "app/AppDelegate.h"

namespace velquin {
namespace {

constexpr double checkPeriodSeconds = 5.0;

Alert consentDialog(const PlatformWording& wording) {
    const auto option = wording.optionKeyName();
    return {
        u"Velquin would like to listen to Control and " + option + u" key presses",
        u"For Velquin to operate correctly it has to be able to access text under the mouse "
        u"cursor in other applications and listen to Control and " +
            option + u" key presses, so it knows when to popup a translation message for you. " +
            wording.accessibilityAccessDirections() +
            u"\n\nVelquin does not listen to any buttons other than Control and " + option +
            u" and does not read any other text apart from what you want to have translated.",
        u"Yes, let's do it",
        u"No, thanks",
        std::nullopt,
    };
}

const Alert declinedDialog{
    u"You cannot use Velquin \U0001F61E",
    u"Velquin cannot function without access to Accessibility features",
    u"Exit",
    std::nullopt,
    std::nullopt,
};

Alert monitorFailureDialog(const PlatformWording& wording) {
    const auto option = wording.optionKeyName();
    return {
        u"Velquin couldn't register Control and " + option + u" shortcuts",
        u"To operate, Velquin needs to listen to Control and " + option + u" buttons keypresses. " +
            wording.keyMonitorFailureAdvice(),
        u"Quit",
        std::nullopt,
        std::nullopt,
    };
}

} // namespace

void AppDelegate::startRegularlyCheckingIfProcessIsTrusted() {
    trustCheckTimer_.reset();

    if (appServices_.processTrust.isProcessTrusted()) {
        installStatusMenu(statusItemMenuAppTrusted);
        // Monitors once installed stay while trust lasts. Both handlers feed the gesture; the
        // local monitor lets its events go on unchanged.
        if (!globalTap) {
            globalTap = appServices_.keyEvents.addGlobalMonitorForFlagsChanged(
                [this](const FlagsChangedEvent& event) { keyboardTapEvent(event); });
        }
        if (!globalTap) {
            endAfterMonitorFailure();
            return;
        }
        if (!localTap) {
            localTap = appServices_.keyEvents.addLocalMonitorForFlagsChanged(
                [this](const FlagsChangedEvent& event) { keyboardTapEvent(event); });
            if (!localTap) {
                endAfterMonitorFailure();
                return;
            }
        }
    } else {
        appServices_.log.write("Checking... Velquin is not trusted");
        installStatusMenu(statusItemMenuAppNotTrusted);
        globalTap.reset();
        localTap.reset();
        if (!consentDialogShown_) {
            consentDialogShown_ = true;
            if (!askForAccessibilityConsent()) {
                return;
            }
        }
    }

    // Armed only now, after any dialog of this check: checks never overlap.
    trustCheckTimer_ = appServices_.runLoop.scheduleTimer(
        checkPeriodSeconds, [this] { startRegularlyCheckingIfProcessIsTrusted(); });
}

bool AppDelegate::askForAccessibilityConsent() {
    appServices_.application.activateIgnoringOtherApps(true);
    if (appServices_.alerts.runModal(consentDialog(appServices_.wording)) ==
        AlertResponse::Default) {
        appServices_.analytics.sendUsedAgreedToEnableAccessibilityAnalytics();
        appServices_.processTrust.isProcessTrustedPromptingUser();
        return true;
    }
    appServices_.analytics.sendUsedDeclinedToEnableAccessibilityAnalytics();
    appServices_.alerts.runModal(declinedDialog);
    endApplication();
    return false;
}

void AppDelegate::endAfterMonitorFailure() {
    appServices_.alerts.runModal(monitorFailureDialog(appServices_.wording));
    endApplication();
}

void AppDelegate::makeTrustedMenuItem() {
    appServices_.processTrust.isProcessTrustedPromptingUser();
}

} // namespace velquin
