#pragma once

#include "analytics/AnalyticsSender.h"
#include "gesture/TranslationController.h"
#include "platform/ports/Accessibility.h"
#include "platform/ports/Log.h"
#include "platform/ports/RunLoop.h"
#include "platform/ports/WindowLayouts.h"
#include "platform/services/NotificationCenter.h"
#include "typing/SpotlightWindowController.h"

#include <memory>
#include <string>
#include <vector>

namespace velquin {

// The typing mode: the shortcut's notification opens or closes the panel, a pause in typing
// translates the input into the destination language, and Enter pastes the shown translation
// into the application that has the keyboard focus. It shares the translation client, the
// destination language and the `spotlight` field with the gesture's `controller`, which must
// outlive it. Main thread only.
class TypingModeFlow {
public:
    struct Services {
        RunLoop& runLoop;
        Log& log;
        NotificationCenter& notificationCenter;
        WindowLayouts& layouts;
        AnalyticsSender& analytics;
    };

    TypingModeFlow(TranslationController& controller, Services services);
    ~TypingModeFlow();
    TypingModeFlow(const TypingModeFlow&) = delete;
    TypingModeFlow& operator=(const TypingModeFlow&) = delete;

    // Start-up: "OpenTypingModeNotification", from any sender, opens or closes the panel.
    void registerTypingModeObserver();
    // Creates the panel's controller on first use.
    void showSpotlightTranslationPopup();

    // Empty until the typing mode is first opened.
    SpotlightWindowController* spotlight() const { return spotlight_.get(); }

private:
    // On "SpotlightEditingFinished".
    void translateSpotlightText(std::u16string text);
    // On "SpotlightEnterPressedNotification".
    void pasteSpotlightTranslation(const std::u16string& translation);
    void showTranslationResult(bool success, const std::u16string& translatedText);

    TranslationController& controller_;
    Services services_;
    std::unique_ptr<SpotlightWindowController> spotlight_;
    std::vector<NotificationCenter::ObserverId> observers_;
    // The application that was in front when the panel last opened: Enter pastes into it.
    std::optional<AXUIElement> typingForApplication_;
    // Its element that had the keyboard focus then.
    std::optional<AXUIElement> typingForElement_;
    // The row shows the failure text, not a translation.
    bool detailsShowError_ = false;
    // Lets completions that outlive the flow find it gone.
    std::shared_ptr<TypingModeFlow*> self_;
};

} // namespace velquin
