#include "backends/sim/SimStatusBar.h"

namespace velquin {

bool SimStatusItem::chooseItem(std::initializer_list<std::size_t> path) {
    auto menu = menu_;
    std::shared_ptr<MenuItem> item;
    for (const auto index : path) {
        if (!menu || index >= menu->items().size()) {
            return false;
        }
        item = menu->items()[index];
        menu = item->submenu();
    }
    if (!item || item->isSeparatorItem() || item->submenu()) {
        return false;
    }
    openMenu();
    closeMenu();
    item->performAction();
    return true;
}

std::shared_ptr<StatusItem> SimStatusBar::statusItemWithLength(double length) {
    journal_.record("statusItemWithLength");
    auto item = std::make_shared<SimStatusItem>(length);
    items_.push_back(item);
    return item;
}

std::vector<std::shared_ptr<SimStatusItem>> SimStatusBar::items() const {
    std::vector<std::shared_ptr<SimStatusItem>> live;
    for (const auto& item : items_) {
        if (auto held = item.lock()) {
            live.push_back(std::move(held));
        }
    }
    return live;
}

} // namespace velquin
