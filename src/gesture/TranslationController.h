#pragma once

#include "analytics/AnalyticsSender.h"
#include "capture/TextCapture.h"
#include "gesture/FnKeyObserver.h"
#include "gesture/TranslationPopover.h"
#include "gesture/TriggeredPopoverLife.h"
#include "platform/ports/Clock.h"
#include "platform/ports/KeyEvents.h"
#include "platform/ports/Log.h"
#include "platform/ports/PointerLocation.h"
#include "platform/ports/RunLoop.h"
#include "platform/ports/Workspace.h"
#include "platform/services/PreferencesStore.h"
#include "translate/GoogleTranslateByURL.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace velquin {

// The Control gesture and the translation it runs: decides from modifier-key events, captures
// the text under the pointer, shows it and its translation in the popover, pastes on Option.
// The application controller is one of these; there is one per process. Main thread only.
//
// Where its methods are:
//   gesture/GestureDetector.cpp        keyboardTapEvent: the double press and hold, Option, fn
//   gesture/TranslationController.cpp  the rest: capture, translation, popover, paste, counter
//   gesture/DesktopTrigger.cpp         translationTriggered: the desktop's trigger, no key held
//   capture/                           the capture and paste it asks of its TextCapture
class TranslationController {
public:
    struct Services {
        RunLoop& runLoop;
        Clock& clock;
        Log& log;
        PreferencesStore& preferences;
        PointerLocation& pointer;
        Workspace& workspace;
        TextCapture& capture;
        TranslationPopover& popover;
        AnalyticsSender& analytics;
    };

    explicit TranslationController(Services services);
    virtual ~TranslationController() = default;
    TranslationController(const TranslationController&) = delete;
    TranslationController& operator=(const TranslationController&) = delete;

    // Every flags-changed event, in the order the system delivers them.
    void keyboardTapEvent(const FlagsChangedEvent& event);

    void controlDoublePressed();
    void startTranslatingText(std::u16string text);
    void controlDoublePressReleased();
    void cancelTranslatingText();
    void altPressedWhenControlIsDoublePressed();
    bool isBooksAppActive() const;
    std::int64_t getTranslationsCounter() const;
    void incrementTranslationsCounter();

    // A trigger the desktop delivers (a command bound to keys, a compositor's shortcut) where
    // Velquin may hear no key: captures and translates as the gesture does, and its popover
    // stays until a key, a focus change or `triggeredPopoverSeconds`; a trigger while it shows
    // pastes, as Option does, and ends it.
    void translationTriggered();
    // The typing panel opens: a trigger's popover still showing ends, since the panel asks the
    // same translator and the popover's end cancels that translator's request.
    void typingPanelOpens();
    double triggeredPopoverSeconds = 10;
    // This program's process, 0 when unknown: its own windows coming to the front do not end a
    // trigger's popover.
    int ownProcessIdentifier = 0;

    // The gesture's state. There is one controller per process, so these are the process's
    // flags.
    bool fnIsPressed = false;
    bool controlIsDoublePressed = false;

    std::unique_ptr<TranslationEngine> googleTranslator;
    std::string currentDstLanguageCode;
    std::string currentDstLanguageCode2;
    // The typing-mode window controller, once the typing mode has been opened.
    FnKeyObserver* spotlight = nullptr;
    double lastControlKeyPressedTime = 0;
    std::u16string lastTranslatedText;

protected:
    Services services_;

private:
    void translate(std::u16string text);
    void finishTranslation(bool success, const std::u16string& translatedText,
                           const std::optional<std::u16string>& sourceLanguage,
                           const std::u16string& errorText);

    void endTriggeredPopover();
    // What the trigger needs to know of each key event, before the gesture decides on it.
    void followKeysForTrigger(const FlagsChangedEvent& event);

    TriggeredPopoverLife triggeredPopoverLife_;
    bool triggerAtWork_ = false;
    // Uptime at which the held gesture last ended: KWin's Control tap fires at that release too.
    std::optional<double> heldGestureEndedAt_;

    // Lets completions that outlive the controller find it gone.
    std::shared_ptr<TranslationController*> self_;
};

} // namespace velquin
