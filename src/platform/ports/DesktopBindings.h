#pragma once

#include <optional>
#include <string>

namespace velquin {

// Keys the desktop itself hears and Velquin cannot (a Wayland session's native windows), bound
// by the desktop to Velquin's translation and typing panel. What the desktop lets Velquin add is
// offered in words; nothing changes until the user accepts.
struct DesktopBindingOffer {
    // The menu item that offers it.
    std::u16string menuTitle;
    // What would change, or, where Velquin can change nothing, what the user adds by hand.
    std::u16string explanation;
    // The button that adds the bindings; no value where the desktop lets Velquin add none.
    std::optional<std::u16string> addButton;
};

// Main thread.
class DesktopBindings {
public:
    virtual ~DesktopBindings() = default;
    // No value where the session needs none, or they are there already.
    virtual std::optional<DesktopBindingOffer> offer() = 0;
    // Adds what the offer says. The words for the user: what now works, or why nothing changed.
    virtual std::u16string addBindings() = 0;
};

} // namespace velquin
