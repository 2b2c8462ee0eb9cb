#pragma once

#include "backends/sim/SimJournal.h"
#include "platform/ports/StatusBar.h"

#include <initializer_list>
#include <vector>

namespace velquin {

// A status item that records what it was given and lets a test open its menu and choose items
// as the user would.
class SimStatusItem final : public StatusItem {
public:
    explicit SimStatusItem(double length)
        : length_(length) {}

    void setTitle(const std::u16string& title) override { title_ = title; }
    void setImage(const std::optional<Image>& image) override { image_ = image; }
    void setAlternateImage(const std::optional<Image>& image) override { alternateImage_ = image; }
    void setHighlightMode(bool highlightMode) override { highlightMode_ = highlightMode; }
    void setLength(double length) override { length_ = length; }
    void setMenu(std::shared_ptr<Menu> menu) override { menu_ = std::move(menu); }

    const std::u16string& title() const { return title_; }
    const std::optional<Image>& image() const { return image_; }
    const std::optional<Image>& alternateImage() const { return alternateImage_; }
    bool highlightMode() const { return highlightMode_; }
    double length() const { return length_; }
    const std::shared_ptr<Menu>& menu() const { return menu_; }

    // The user clicks the item (opening its menu) and later dismisses the menu.
    void openMenu() { menuOpen_ = menu_ != nullptr; }
    void closeMenu() { menuOpen_ = false; }
    // What the bar shows now: the alternate image while the item is highlighted.
    const std::optional<Image>& shownImage() const {
        return menuOpen_ && highlightMode_ ? alternateImage_ : image_;
    }
    // The user opens the menu and chooses the item at `path`: an index into the installed menu,
    // then into the submenus on the way. The menu closes before the item's action runs. False,
    // with nothing done, when there is no such item or it cannot be chosen (a separator, an
    // item that opens a submenu).
    bool chooseItem(std::initializer_list<std::size_t> path);

private:
    std::u16string title_;
    std::optional<Image> image_;
    std::optional<Image> alternateImage_;
    bool highlightMode_ = false;
    double length_;
    std::shared_ptr<Menu> menu_;
    bool menuOpen_ = false;
};

class SimStatusBar final : public StatusBar {
public:
    explicit SimStatusBar(SimJournal& journal)
        : journal_(journal) {}

    std::shared_ptr<StatusItem> statusItemWithLength(double length) override;

    // The items still in the bar (still held by someone), oldest first.
    std::vector<std::shared_ptr<SimStatusItem>> items() const;

private:
    SimJournal& journal_;
    std::vector<std::weak_ptr<SimStatusItem>> items_;
};

} // namespace velquin
