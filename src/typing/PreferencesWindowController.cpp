#include "typing/PreferencesWindowController.h"

#include "platform/ports/KeyEvents.h"
#include "platform/services/ShortcutArchive.h"
#include "typing/TypingModeNotifications.h"
#include "typing/TypingShortcutNotice.h"

#include <memory>

namespace velquin {
namespace {

constexpr char typingModeKeyboardShortcutKey[] = "TypingModeKeyboardShortcut";
constexpr std::uint16_t spaceKeyCode = 49;

} // namespace

PreferencesWindowController::PreferencesWindowController(Services services,
                                                         std::string windowNibName)
    : services_(services)
    , windowNibName_(std::move(windowNibName)) {}

LayoutWindow* PreferencesWindowController::window() {
    if (!loaded_) {
        loaded_ = services_.layouts.loadWindow(windowNibName_);
        if (!loaded_) {
            return nullptr;
        }
        const auto recorder = loaded_->shortcutRecorders.find("typingModeShortcutView");
        if (recorder != loaded_->shortcutRecorders.end()) {
            typingModeShortcutView = recorder->second.get();
        }
        windowDidLoad();
    }
    return loaded_->window.get();
}

void PreferencesWindowController::showWindow() {
    if (auto* preferencesWindow = window()) {
        preferencesWindow->makeKeyAndOrderFront();
    }
}

void PreferencesWindowController::windowDidLoad() {
    setupShortcuts();
}

void PreferencesWindowController::setupShortcuts() {
    const KeyboardShortcut optionSpace{spaceKeyCode, ModifierFlags::Option};
    // The registration domain only: the user's own preferences keep no value until they record
    // one.
    services_.preferences.registerDefaults(
        {{typingModeKeyboardShortcutKey, archivedDataWithRootObject(optionSpace)}});
    if (typingModeShortcutView != nullptr) {
        typingModeShortcutView->setAssociatedUserDefaultsKey(typingModeKeyboardShortcutKey);
    }
    // Nothing of this controller is captured: the binder keeps its observers for its own life.
    std::weak_ptr<ShortcutRecorder> shownIn;
    if (loaded_) {
        const auto recorder = loaded_->shortcutRecorders.find("typingModeShortcutView");
        if (recorder != loaded_->shortcutRecorders.end()) {
            shownIn = recorder->second;
        }
    }
    auto& binder = services_.sharedBinder;
    binder.addBindingObserver([&binder, &notifications = services_.userNotifications, shownIn,
                               told = std::make_shared<bool>(false)] {
        const auto binding = binder.bindingForKey(typingModeKeyboardShortcutKey);
        if (const auto recorder = shownIn.lock()) {
            recorder->showShortcutInUse(binding.bound);
        }
        // Later bindings follow a shortcut recorded in the window, which shows their problems.
        if (!*told) {
            *told = true;
            if (const auto notice = typingShortcutNotice(binding)) {
                notifications.deliver(*notice);
            }
        }
    });
    auto& center = services_.notificationCenter;
    binder.bindShortcutWithDefaultsKey(typingModeKeyboardShortcutKey, [&center] {
        center.postNotificationName(openTypingModeNotification, nullptr);
    });
}

} // namespace velquin
