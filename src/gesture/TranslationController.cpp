#include "gesture/TranslationController.h"

#include "capture/CharacterBoundaryCut.h"
#include "gesture/ShownTranslation.h"
#include "platform/services/Text.h"

namespace velquin {
namespace {

constexpr std::size_t textLimit = translatedTextLimit;
constexpr char16_t truncationSuffix[] = u"...";
constexpr char16_t noTextToTranslate[] = u"No text to translate";
constexpr char booksBundleIdentifier[] = "com.apple.iBooksX";
constexpr char translationsCounterKey[] = "totalTranslationsMadeCounter";

std::u16string applyLengthRule(std::u16string text) {
    if (text.size() > textLimit) {
        text.resize(lengthCutAtCharacterBoundary(text, textLimit));
        text += truncationSuffix;
    }
    return text;
}

AttributedString inGray(std::u16string text) {
    return AttributedString{std::move(text), NamedColor::Gray};
}

} // namespace

TranslationController::TranslationController(Services services)
    : services_(services)
    , triggeredPopoverLife_({services.runLoop, services.workspace},
                            [this](const std::string& why) {
                                services_.log.write("The trigger's popover ends: " + why);
                                endTriggeredPopover();
                            })
    , self_(std::make_shared<TranslationController*>(this)) {}

void TranslationController::controlDoublePressed() {
    services_.log.write("Control double pressed");
    std::optional<std::u16string> text;
    if (isBooksAppActive()) {
        services_.log.write("Books is active");
        text = services_.capture.getStringForBooksApp();
    } else {
        text = services_.capture.getStringForCurrentUIElement();
    }

    auto& popover = services_.popover;
    if (text) {
        *text = applyLengthRule(std::move(*text));
        if (!popover.hasPopover()) {
            popover.displayPopOverWithText(*text, services_.pointer.mouseLocation());
        }
        translate(std::move(*text));
        return;
    }
    lastTranslatedText.clear();
    if (!popover.hasPopover()) {
        popover.displayPopOverWithText(noTextToTranslate, services_.pointer.mouseLocation());
    }
    popover.setAnimatedAttributedStringValue(inGray(noTextToTranslate));
}

void TranslationController::startTranslatingText(std::u16string text) {
    translate(applyLengthRule(std::move(text)));
}

// Sends a text the length rule has cut already: cut once more, one cut short of the limit would
// lose part of its "...".
void TranslationController::translate(std::u16string text) {
    if (!googleTranslator) {
        return;
    }
    googleTranslator->cancelCurrentTranslationRequestIfAny();
    const auto& language = fnIsPressed ? currentDstLanguageCode2 : currentDstLanguageCode;
    std::weak_ptr<TranslationController*> self = self_;
    auto& runLoop = services_.runLoop;
    googleTranslator->translateText(
        text, language,
        [self, &runLoop](bool success, const std::u16string& translatedText,
                         const std::optional<std::u16string>& sourceLanguage,
                         const std::u16string& errorText) {
            // Even a completion called at once waits for the current main-thread work.
            runLoop.post([self, success, translatedText, sourceLanguage, errorText] {
                if (auto controller = self.lock()) {
                    (*controller)
                        ->finishTranslation(success, translatedText, sourceLanguage, errorText);
                }
            });
        });
}

void TranslationController::finishTranslation(bool success, const std::u16string& translatedText,
                                              const std::optional<std::u16string>& sourceLanguage,
                                              const std::u16string& errorText) {
    incrementTranslationsCounter();
    const auto counter = getTranslationsCounter();
    if (success) {
        services_.analytics.sendTranslationHasBeenMadeAnalytics(counter);
    } else {
        services_.analytics.sendTranslationError(counter, errorText);
    }

    // The field is written even when the popover is hidden or closed by now.
    if (!success) {
        lastTranslatedText.clear();
        services_.log.write("Error: " + toUtf8(errorText));
        services_.popover.setAnimatedAttributedStringValue(inGray(errorText));
        return;
    }
    lastTranslatedText = translatedText;
    services_.log.write(toUtf8(translatedText) + " (src lang is " +
                        (sourceLanguage ? toUtf8(*sourceLanguage) : std::string("(null)")) + ")");
    services_.popover.setAnimatedStringValue(shownTranslation(translatedText));
}

void TranslationController::controlDoublePressReleased() {
    services_.popover.hidePopOver();
    cancelTranslatingText();
}

void TranslationController::cancelTranslatingText() {
    if (googleTranslator) {
        googleTranslator->cancelCurrentTranslationRequestIfAny();
    }
}

void TranslationController::altPressedWhenControlIsDoublePressed() {
    if (lastTranslatedText.empty()) {
        return;
    }
    // A copy: the paste runs the run loop, and a completion may replace the text meanwhile.
    const auto text = lastTranslatedText;
    services_.capture.clickPasteMenuCommandForApplicationThatContainsAXElement(text);
}

bool TranslationController::isBooksAppActive() const {
    for (const auto& application : services_.workspace.runningApplications()) {
        if (application.isActive) {
            return application.bundleIdentifier == booksBundleIdentifier;
        }
    }
    return false;
}

std::int64_t TranslationController::getTranslationsCounter() const {
    return services_.preferences.integerForKey(translationsCounterKey);
}

void TranslationController::incrementTranslationsCounter() {
    services_.preferences.setInteger(translationsCounterKey, getTranslationsCounter() + 1);
}

} // namespace velquin
