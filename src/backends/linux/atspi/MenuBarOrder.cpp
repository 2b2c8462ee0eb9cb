#include "backends/linux/atspi/MenuBarOrder.h"

namespace velquin {

std::vector<std::optional<std::size_t>> menuBarOrder(std::size_t menuCount,
                                                     std::optional<std::size_t> editMenu) {
    // The system and application menus have no counterpart.
    std::vector<std::optional<std::size_t>> order(2);
    if (!editMenu || *editMenu >= menuCount) {
        for (std::size_t menu = 0; menu < menuCount; ++menu) {
            order.emplace_back(menu);
        }
        return order;
    }
    const std::size_t edit = *editMenu;
    order.push_back(edit > 0 ? std::optional<std::size_t>(edit - 1) : std::nullopt);
    order.emplace_back(edit);
    for (std::size_t menu = 0; menu < menuCount; ++menu) {
        if (menu + 1 < edit || menu > edit) {
            order.emplace_back(menu);
        }
    }
    return order;
}

} // namespace velquin
