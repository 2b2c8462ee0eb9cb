#pragma once

#include "analytics/AnalyticsSender.h"
#include "app/KeyboardPreferencesWindow.h"
#include "app/TypingMode.h"
#include "platform/ports/Log.h"
#include "platform/ports/RunLoop.h"
#include "platform/ports/ShortcutBinder.h"
#include "platform/ports/UserNotifications.h"
#include "platform/ports/WindowLayouts.h"
#include "platform/services/NotificationCenter.h"
#include "platform/services/PreferencesStore.h"

namespace velquin {

// What the typing panel, its flow and the keyboard-preferences window need of the desktop.
struct TypingModeServices {
    RunLoop& runLoop;
    Log& log;
    PreferencesStore& preferences;
    NotificationCenter& notificationCenter;
    WindowLayouts& layouts;
    ShortcutBinder& sharedBinder;
    AnalyticsSender& analytics;
    UserNotifications& userNotifications;
};

// Start-up's typing mode: the flow that opens the panel, translates and pastes.
TypingModeFactory makeTypingModeFactory(TypingModeServices services);
// Start-up's keyboard-preferences window, from the layout "PreferencesWindowController".
KeyboardPreferencesWindowFactory makePreferencesWindowFactory(TypingModeServices services);

} // namespace velquin
