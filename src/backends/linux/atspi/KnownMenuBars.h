#pragma once

#include "backends/linux/atspi/AtspiQueries.h"

#include <optional>
#include <vector>

namespace velquin {

// The menu bars of applications as last found, so that a capture or a paste need not walk an
// application's windows and menus again. A bar found in the active window stands while the
// application has as many windows as then, that window is still active, and the bar has as many
// menus; otherwise, and for a bar found in a window that is not active, it is found anew.

// The application's menu bar (see findMenuBar); null when it has none.
AccessibleRef knownMenuBarOf(AtspiAccessible* application);

// The menus of a menu bar, and which of them is the Edit menu (see findEditMenu).
struct MenuBarMenus {
    std::vector<AccessibleRef> menus;
    std::optional<std::size_t> editMenu;
};
std::optional<MenuBarMenus> knownMenusOf(const AccessibleRef& menuBar);

} // namespace velquin
