#include "app/TypingModeWiring.h"

#include "typing/PreferencesWindowController.h"
#include "typing/TypingModeFlow.h"

namespace velquin {
namespace {

class TypingModeFlowStartUp final : public TypingMode {
public:
    TypingModeFlowStartUp(TranslationController& controller, TypingModeFlow::Services services)
        : flow_(controller, services) {}
    void registerTypingModeObserver() override { flow_.registerTypingModeObserver(); }

private:
    TypingModeFlow flow_;
};

class PreferencesWindowStartUp final : public KeyboardPreferencesWindow {
public:
    explicit PreferencesWindowStartUp(PreferencesWindowController::Services services)
        : controller_(services, "PreferencesWindowController") {}
    void loadWindow() override { controller_.window(); }
    void showWindow() override { controller_.showWindow(); }

private:
    PreferencesWindowController controller_;
};

} // namespace

TypingModeFactory makeTypingModeFactory(TypingModeServices services) {
    return [services](TranslationController& controller) -> std::unique_ptr<TypingMode> {
        return std::make_unique<TypingModeFlowStartUp>(
            controller,
            TypingModeFlow::Services{services.runLoop, services.log, services.notificationCenter,
                                     services.layouts, services.analytics});
    };
}

KeyboardPreferencesWindowFactory makePreferencesWindowFactory(TypingModeServices services) {
    return [services]() -> std::unique_ptr<KeyboardPreferencesWindow> {
        return std::make_unique<PreferencesWindowStartUp>(PreferencesWindowController::Services{
            services.layouts, services.preferences, services.sharedBinder,
            services.notificationCenter, services.userNotifications});
    };
}

} // namespace velquin
