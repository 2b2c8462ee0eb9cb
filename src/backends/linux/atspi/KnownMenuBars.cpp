#include "backends/linux/atspi/KnownMenuBars.h"

#include "backends/linux/atspi/AtspiBusName.h"
#include "backends/linux/atspi/AtspiMenuBar.h"

#include <algorithm>
#include <deque>
#include <string>

namespace velquin {
namespace {

// Applications met in a session are few; the oldest is dropped beyond this.
constexpr std::size_t rememberedApplications = 16;

struct KnownMenuBar {
    std::string busName;
    gint windowCount = 0;
    // Active when the bar was found.
    AccessibleRef window;
    AccessibleRef menuBar;
    std::optional<MenuBarMenus> menus;
};

std::deque<KnownMenuBar>& knownMenuBars() {
    static std::deque<KnownMenuBar> known;
    return known;
}

std::string busNameText(AtspiAccessible* accessible) {
    const char* name = busNameOf(accessible);
    return name != nullptr ? name : std::string();
}

bool isActive(AtspiAccessible* window) {
    return hasState(window, ATSPI_STATE_ACTIVE).value_or(false);
}

bool stillHolds(const KnownMenuBar& known, AtspiAccessible* application) {
    return childCountOf(application) == known.windowCount && isActive(known.window.get());
}

} // namespace

AccessibleRef knownMenuBarOf(AtspiAccessible* application) {
    const auto busName = busNameText(application);
    auto& known = knownMenuBars();
    const auto entry = std::find_if(known.begin(), known.end(), [&](const KnownMenuBar& bar) {
        return !busName.empty() && bar.busName == busName;
    });
    if (entry != known.end()) {
        if (stillHolds(*entry, application)) {
            return entry->menuBar;
        }
        known.erase(entry);
    }
    // Counted before the walk, so that a window that comes during it makes the next one look.
    const auto windowCount = childCountOf(application);
    auto found = findMenuBar(application);
    // The bar of a window that is not active stands only until another one is: found anew.
    if (busName.empty() || !windowCount || !found.window || !isActive(found.window.get())) {
        return std::move(found.menuBar);
    }
    known.push_back({busName, *windowCount, found.window, found.menuBar, std::nullopt});
    if (known.size() > rememberedApplications) {
        known.pop_front();
    }
    return std::move(found.menuBar);
}

std::optional<MenuBarMenus> knownMenusOf(const AccessibleRef& menuBar) {
    auto& known = knownMenuBars();
    const auto entry = std::find_if(known.begin(), known.end(), [&](const KnownMenuBar& bar) {
        return bar.menuBar && bar.menuBar.get() == menuBar.get();
    });
    if (entry != known.end() && entry->menus &&
        childCountOf(menuBar.get()) == static_cast<gint>(entry->menus->menus.size())) {
        return entry->menus;
    }
    auto menus = childrenOf(menuBar.get());
    if (!menus) {
        return std::nullopt;
    }
    const auto editMenu = findEditMenu(*menus);
    MenuBarMenus found{std::move(*menus), editMenu};
    if (entry != known.end()) {
        entry->menus = found;
    }
    return found;
}

} // namespace velquin
