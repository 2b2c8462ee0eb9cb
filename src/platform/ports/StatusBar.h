#pragma once

#include "platform/ports/Menu.h"
#include "platform/ports/NamedImages.h"

#include <memory>
#include <optional>
#include <string>

namespace velquin {

// A length that fits the item's content.
inline constexpr double VariableStatusItemLength = -1;

// An item in the system's menu bar. The backend shows its image, or its alternate image while
// highlighted (with highlight mode on, while its menu is open), and opens its menu on a click.
// The item leaves the bar when its last holder lets go of it. Main thread only.
class StatusItem {
public:
    virtual ~StatusItem() = default;
    virtual void setTitle(const std::u16string& title) = 0;
    // No value: no image.
    virtual void setImage(const std::optional<Image>& image) = 0;
    virtual void setAlternateImage(const std::optional<Image>& image) = 0;
    virtual void setHighlightMode(bool highlightMode) = 0;
    // Points, or `VariableStatusItemLength`.
    virtual void setLength(double length) = 0;
    // The menu the item opens; the item keeps it while installed.
    virtual void setMenu(std::shared_ptr<Menu> menu) = 0;
};

class StatusBar {
public:
    virtual ~StatusBar() = default;
    // A new item in the system status bar; empty when the bar refuses one.
    virtual std::shared_ptr<StatusItem> statusItemWithLength(double length) = 0;
};

} // namespace velquin
