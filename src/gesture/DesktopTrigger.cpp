#include "gesture/TranslationController.h"

namespace velquin {

void TranslationController::translationTriggered() {
    // The held gesture owns the popover, and a capture or paste under way (they run the run
    // loop) is still the last trigger's.
    if (controlIsDoublePressed || triggerAtWork_) {
        services_.log.write("Trigger ignored: a translation is under way");
        return;
    }
    if (heldGestureEndedAt_ && services_.clock.uptime() - *heldGestureEndedAt_ <=
                                   TriggeredPopoverLife::bindingGraceSeconds) {
        services_.log.write("Trigger ignored: it came with the end of the held gesture");
        return;
    }
    if (triggeredPopoverLife_.isRunning()) {
        services_.log.write("Trigger: paste");
        triggeredPopoverLife_.stop();
        triggerAtWork_ = true;
        altPressedWhenControlIsDoublePressed();
        triggerAtWork_ = false;
        endTriggeredPopover();
        return;
    }
    services_.log.write("Trigger: translate");
    triggerAtWork_ = true;
    controlDoublePressed();
    triggerAtWork_ = false;
    // A held gesture begun during the capture's wait has the popover now.
    if (!controlIsDoublePressed) {
        triggeredPopoverLife_.start(triggeredPopoverSeconds, ownProcessIdentifier);
    }
}

void TranslationController::typingPanelOpens() {
    if (!triggeredPopoverLife_.isRunning()) {
        return;
    }
    triggeredPopoverLife_.stop();
    services_.log.write("The trigger's popover ends: the typing panel opens");
    endTriggeredPopover();
}

void TranslationController::endTriggeredPopover() {
    if (!controlIsDoublePressed) {
        controlDoublePressReleased();
    }
}

void TranslationController::followKeysForTrigger(const FlagsChangedEvent& event) {
    if (controlIsDoublePressed) {
        triggeredPopoverLife_.stop();
        if (event.keyCode == KeyCode::LeftControl &&
            (event.modifierFlags & ModifierFlags::Control) == 0) {
            heldGestureEndedAt_ = services_.clock.uptime();
        }
    }
    triggeredPopoverLife_.keyHeard(event);
}

} // namespace velquin
