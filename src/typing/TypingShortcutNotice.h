#pragma once

#include "platform/ports/ShortcutBinder.h"
#include "platform/ports/UserNotifications.h"

#include <optional>

namespace velquin {

// What the user is told of the typing panel's shortcut once it is bound: which shortcut opens
// the panel when another stands in for the stored one, or that none does; nothing when the
// stored shortcut works.
std::optional<UserNotification> typingShortcutNotice(const ShortcutBinding& binding);

} // namespace velquin
