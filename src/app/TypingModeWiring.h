#pragma once

#include "analytics/AnalyticsSender.h"
#include "app/KeyboardPreferencesWindow.h"
#include "app/TypingMode.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"
#include "platform/RunLoop.h"
#include "platform/ShortcutBinder.h"
#include "platform/UserNotifications.h"
#include "platform/WindowLayouts.h"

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
