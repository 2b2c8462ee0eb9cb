#pragma once

#include "AtspiQueries.h"

#include <optional>
#include <vector>

namespace velquin {

// The menu bars of applications as last found, so that a capture or a paste need not walk an
// application's windows and menus again. What was found stands while the application has as
// many windows as then, the window that held the bar is as active as it was, and the bar has as
// many menus; otherwise it is found anew.

// The application's menu bar (see findMenuBar); null when it has none.
AccessibleRef knownMenuBarOf(AtspiAccessible* application);

// The menus of a menu bar, and which of them is the Edit menu (see findEditMenu).
struct MenuBarMenus {
    std::vector<AccessibleRef> menus;
    std::optional<std::size_t> editMenu;
};
std::optional<MenuBarMenus> knownMenusOf(const AccessibleRef& menuBar);

} // namespace velquin
