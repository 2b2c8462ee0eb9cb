#include "backends/linux/atspi/AtspiMenuBar.h"

#include "backends/linux/atspi/MenuAccelerator.h"

#include <algorithm>
#include <deque>

namespace velquin {
namespace {

// GTK puts the menu bar three levels below the window; the limits keep a window without one
// from costing a walk of its whole tree.
constexpr int menuBarSearchDepth = 4;
constexpr int menuBarSearchNodes = 64;

AccessibleRef menuBarBelow(AtspiAccessible* window) {
    std::deque<std::pair<AccessibleRef, int>> pending;
    pending.emplace_back(AccessibleRef::retain(window), 0);
    for (int visited = 0; !pending.empty() && visited < menuBarSearchNodes; ++visited) {
        auto [node, depth] = std::move(pending.front());
        pending.pop_front();
        const auto role = roleOf(node.get());
        if (role == ATSPI_ROLE_MENU_BAR) {
            return node;
        }
        if (!role || depth == menuBarSearchDepth || role == ATSPI_ROLE_MENU) {
            continue;
        }
        for (auto& child : childrenOf(node.get()).value_or(std::vector<AccessibleRef>{})) {
            pending.emplace_back(std::move(child), depth + 1);
        }
    }
    return {};
}

bool isCopyOrPaste(AtspiAccessible* item) {
    const auto binding = acceleratorBindingOf(item);
    const auto accelerator = binding ? parseMenuAccelerator(*binding) : std::nullopt;
    return accelerator && accelerator->modifiers == 0 &&
           (accelerator->character == u"C" || accelerator->character == u"V");
}

} // namespace

FoundMenuBar findMenuBar(AtspiAccessible* application) {
    auto windows = childrenOf(application).value_or(std::vector<AccessibleRef>{});
    std::stable_partition(windows.begin(), windows.end(), [](const AccessibleRef& window) {
        return hasState(window.get(), ATSPI_STATE_ACTIVE).value_or(false);
    });
    for (auto& window : windows) {
        if (auto menuBar = menuBarBelow(window.get())) {
            return {std::move(menuBar), std::move(window)};
        }
    }
    return {};
}

std::optional<std::size_t> findEditMenu(const std::vector<AccessibleRef>& menus) {
    for (std::size_t index = 0; index < menus.size(); ++index) {
        const auto items = childrenOf(menus[index].get());
        if (items && std::any_of(items->begin(), items->end(), [](const AccessibleRef& item) {
                return isCopyOrPaste(item.get());
            })) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<int> pressActionIndex(AtspiAccessible* item) {
    // GTK's name, Qt's, and what some bridges write in lower case.
    for (const char* name : {"click", "Press", "press"}) {
        if (const auto index = actionIndex(item, name)) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::string> acceleratorBindingOf(AtspiAccessible* item) {
    const auto press = pressActionIndex(item);
    return press ? keyBindingOf(item, *press) : std::nullopt;
}

} // namespace velquin
