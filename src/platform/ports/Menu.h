#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velquin {

enum class MenuItemState { Mixed = -1, Off = 0, On = 1 };

class Menu;

// One item of a menu as the product builds it; a backend renders it and, when the user chooses
// it, calls `performAction`. An item belongs to at most one menu. Main thread only.
class MenuItem {
public:
    // Called with the chosen item as the sender.
    using Action = std::function<void(MenuItem& sender)>;

    MenuItem(std::u16string title, Action action, std::u16string keyEquivalent)
        : title_(std::move(title))
        , action_(std::move(action))
        , keyEquivalent_(std::move(keyEquivalent)) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    static std::shared_ptr<MenuItem> separatorItem() {
        auto item = std::make_shared<MenuItem>(u"", nullptr, u"");
        item->separator_ = true;
        return item;
    }

    const std::u16string& title() const { return title_; }
    void setTitle(std::u16string title) {
        title_ = std::move(title);
        changed();
    }
    bool hasAction() const { return static_cast<bool>(action_); }
    void performAction() {
        if (action_) {
            action_(*this);
        }
    }
    const std::u16string& keyEquivalent() const { return keyEquivalent_; }
    MenuItemState state() const { return state_; }
    void setState(MenuItemState state) {
        state_ = state;
        changed();
    }
    const std::shared_ptr<Menu>& submenu() const { return submenu_; }
    void setSubmenu(std::shared_ptr<Menu> submenu) {
        submenu_ = std::move(submenu);
        changed();
    }
    bool isSeparatorItem() const { return separator_; }
    // The menu that contains this item, if any.
    Menu* menu() const { return menu_; }

private:
    friend class Menu;

    void changed();

    std::u16string title_;
    Action action_;
    std::u16string keyEquivalent_;
    MenuItemState state_ = MenuItemState::Off;
    std::shared_ptr<Menu> submenu_;
    bool separator_ = false;
    Menu* menu_ = nullptr;
};

// An ordered list of items. Items keep a back reference to the menu that contains them, so a
// menu stays where it was made (held by a shared pointer). Its revision grows with every change
// to it or its items (not to their submenus, which have their own), so that a rendering can tell
// there is nothing to read again.
class Menu {
public:
    Menu() = default;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu() {
        for (const auto& item : items_) {
            item->menu_ = nullptr;
        }
    }

    // False, and nothing added, when the item is in a menu already.
    bool addItem(std::shared_ptr<MenuItem> item) {
        if (!item || item->menu_ != nullptr) {
            return false;
        }
        item->menu_ = this;
        items_.push_back(std::move(item));
        ++revision_;
        return true;
    }
    std::uint64_t revision() const { return revision_; }
    const std::vector<std::shared_ptr<MenuItem>>& items() const { return items_; }
    std::optional<std::size_t> indexOfItem(const MenuItem& item) const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].get() == &item) {
                return i;
            }
        }
        return std::nullopt;
    }

private:
    friend class MenuItem;

    std::vector<std::shared_ptr<MenuItem>> items_;
    std::uint64_t revision_ = 0;
};

inline void MenuItem::changed() {
    if (menu_ != nullptr) {
        ++menu_->revision_;
    }
}

} // namespace velquin
