#pragma once

#include "platform/ports/Alerts.h"
#include "platform/ports/LoginItems.h"
#include "platform/services/PreferencesStore.h"

namespace velquin {

// Run at start: when the login item starts another copy of Velquin and this copy is the better
// one to start (the other is gone, or this is the installed copy and the other is not), asks
// whether this copy should start at login instead, and points the item at it if so. A build
// copy never asks to take the installed copy's place. A "no" is kept for that other copy, so
// that the same question does not come at every start. Main thread.
void offerToStartThisCopyAtLogin(LoginItems& loginItems, Alerts& alerts,
                                 PreferencesStore& preferences);

} // namespace velquin
