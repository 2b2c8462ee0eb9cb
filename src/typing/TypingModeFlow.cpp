#include "typing/TypingModeFlow.h"

#include "capture/AccessibilityManager.h"
#include "capture/CharacterBoundaryCut.h"
#include "platform/services/Text.h"
#include "typing/TypingModeNotifications.h"

#include <utility>

namespace velquin {
namespace {

constexpr char spotlightWindowNibName[] = "SpotlightWindowController";
constexpr std::size_t textLimit = 300;
constexpr char16_t truncationSuffix[] = u"...";
constexpr char16_t errorTranslatingText[] = u"Error translating text";
// Window managers hand the focus back some milliseconds after the panel has gone; a paste sent
// before that lands nowhere.
constexpr double focusReturnSeconds = 1.0;

std::u16string payloadValue(const Notification& notification, std::string_view key) {
    const auto found = notification.userInfo.find(key);
    return found != notification.userInfo.end() ? found->second : std::u16string();
}

} // namespace

TypingModeFlow::TypingModeFlow(TranslationController& controller, Services services)
    : controller_(controller)
    , services_(services)
    , self_(std::make_shared<TypingModeFlow*>(this)) {}

TypingModeFlow::~TypingModeFlow() {
    for (const auto observer : observers_) {
        services_.notificationCenter.removeObserver(observer);
    }
    if (controller_.spotlight == spotlight_.get()) {
        controller_.spotlight = nullptr;
    }
}

void TypingModeFlow::registerTypingModeObserver() {
    observers_.push_back(services_.notificationCenter.addObserverForName(
        openTypingModeNotification, nullptr,
        [this](const Notification&) { showSpotlightTranslationPopup(); }));
}

void TypingModeFlow::showSpotlightTranslationPopup() {
    // Sent by every call, the closing one too.
    services_.analytics.sendOpenedSpotlightTranslationAnalytics();
    controller_.typingPanelOpens();
    if (!spotlight_) {
        spotlight_ = std::make_unique<SpotlightWindowController>(
            SpotlightWindowController::Services{services_.layouts, services_.runLoop,
                                                services_.notificationCenter},
            spotlightWindowNibName);
        controller_.spotlight = spotlight_.get();
        auto& center = services_.notificationCenter;
        observers_.push_back(center.addObserverForName(
            spotlightEditingFinished, spotlight_.get(), [this](const Notification& notification) {
                translateSpotlightText(payloadValue(notification, spotlightTextKey));
            }));
        observers_.push_back(center.addObserverForName(
            spotlightEnterPressedNotification, spotlight_.get(),
            [this](const Notification& notification) {
                pasteSpotlightTranslation(payloadValue(notification, spotlightTranslationKey));
            }));
    }
    // The application the user types for is the one in front before the panel opens.
    auto* window = spotlight_->window();
    if (window != nullptr && !window->panel().isVisible()) {
        typingForApplication_ = AccessibilityManager::getActiveApplicationElement();
        typingForElement_ =
            typingForApplication_
                ? AccessibilityManager::getFocusedElementOfApplication(*typingForApplication_)
                : std::nullopt;
    }
    spotlight_->toggle();
}

void TypingModeFlow::translateSpotlightText(std::u16string text) {
    // Sent for every pause, also when the input turns out to be empty.
    services_.analytics.sendMadeSpotlightTranslationAnalytics();
    auto* translator = controller_.googleTranslator.get();
    if (translator != nullptr) {
        translator->cancelCurrentTranslationRequestIfAny();
    }
    if (text.size() > textLimit) {
        text.resize(lengthCutAtCharacterBoundary(text, textLimit));
        text += truncationSuffix;
    }
    if (text.empty()) {
        detailsShowError_ = false;
        spotlight_->shrinkDetails();
        return;
    }
    if (translator == nullptr) {
        return;
    }
    // Always the destination language: fn plays no part in the typing mode.
    std::weak_ptr<TypingModeFlow*> self = self_;
    auto& runLoop = services_.runLoop;
    translator->translateText(text, controller_.currentDstLanguageCode,
                              [self, &runLoop](bool success, const std::u16string& translatedText,
                                               const std::optional<std::u16string>&,
                                               const std::u16string&) {
                                  runLoop.post([self, success, translatedText] {
                                      if (auto flow = self.lock()) {
                                          (*flow)->showTranslationResult(success, translatedText);
                                      }
                                  });
                              });
}

void TypingModeFlow::showTranslationResult(bool success, const std::u16string& translatedText) {
    // Shown whether or not the panel is still open.
    detailsShowError_ = !success;
    spotlight_->expandWithDetailsText(success ? translatedText : errorTranslatingText);
}

void TypingModeFlow::pasteSpotlightTranslation(const std::u16string& translation) {
    // The failure text is no translation to put into the user's document: Enter asks again, as
    // it does with an empty row.
    if (detailsShowError_) {
        translateSpotlightText(spotlight_->inputTextField->field().stringValue());
        return;
    }
    // Gone before the paste, so that the paste reaches the user's application.
    spotlight_->close();
    auto application = std::exchange(typingForApplication_, std::nullopt);
    auto element = std::exchange(typingForElement_, std::nullopt);
    if (!application || !application->processIdentifier()) {
        application = AccessibilityManager::getActiveApplicationElement();
        element.reset();
    }
    if (application && !AccessibilityManager::waitUntilApplicationHasKeyboardFocus(
                           *application, focusReturnSeconds)) {
        services_.log.write("The keyboard focus did not come back to the application; pasting "
                            "into it all the same");
    }
    if (!AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(application,
                                                                            translation, element)) {
        return;
    }
    services_.analytics.sendPastedSpotlightTranslationAnalytics();
    services_.log.write("Pasted " + toUtf8(translation));
}

} // namespace velquin
