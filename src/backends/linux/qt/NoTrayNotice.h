#pragma once

#include "platform/ports/UserNotifications.h"

#include <string_view>

namespace velquin {

// What Velquin tells the user when no tray hosts its status item: that the icon cannot show,
// what makes it show on the desktop `currentDesktops` names (XDG_CURRENT_DESKTOP, a
// colon-separated list, most specific first; empty when unknown), and how to reach the menu's
// choices meanwhile.
UserNotification noTrayNotice(std::string_view currentDesktops);

} // namespace velquin
