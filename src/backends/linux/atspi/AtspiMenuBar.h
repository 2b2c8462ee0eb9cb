#pragma once

#include "backends/linux/atspi/AtspiQueries.h"

#include <optional>
#include <vector>

namespace velquin {

// The menu bar of the application's active window, else of its first window that has one, and
// that window; null when none has.
struct FoundMenuBar {
    AccessibleRef menuBar;
    AccessibleRef window;
};
FoundMenuBar findMenuBar(AtspiAccessible* application);

// Which of the menus holds Copy or Paste, known by their accelerators Control+C and Control+V.
std::optional<std::size_t> findEditMenu(const std::vector<AccessibleRef>& menus);

// The index of the action that presses the item, whatever its toolkit calls it ("click" in
// GTK, "Press" in Qt).
std::optional<int> pressActionIndex(AtspiAccessible* item);

// The item's accelerator as libatspi gives it, from its press action.
std::optional<std::string> acceleratorBindingOf(AtspiAccessible* item);

} // namespace velquin
