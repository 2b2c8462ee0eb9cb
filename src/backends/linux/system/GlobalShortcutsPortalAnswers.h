#pragma once

#include "platform/ports/KeyboardShortcut.h"
#include "platform/ports/ShortcutBinder.h"

#include <optional>
#include <string>
#include <vector>

namespace velquin {

// The GlobalShortcuts portal's form of a trigger, from the shortcuts specification the portal
// follows: modifiers in capitals and the X keysym's name, "ALT+space"; none for a key without a
// keysym.
std::optional<std::string> portalTrigger(const KeyboardShortcut& shortcut);

// What the portal and the desktop told of one shortcut Velquin asked for.
struct PortalShortcutAnswers {
    // The stored shortcut, and as the user names it ("Alt+Space"); none when none is stored.
    std::optional<KeyboardShortcut> stored;
    std::string storedName;
    // Whether the portal answered at all (it is absent outside KDE and GNOME 48, and may fail).
    bool portalAnswered = false;
    std::string portalError;
    // The shortcut's trigger as the portal describes it once bound; empty when it has none.
    std::string triggerDescription;
    // Other shortcuts of the desktop that the same keys run (KRunner's Alt+Space, say), by name.
    std::vector<std::string> otherHolders;
};

// The binding the answers show: bound when the portal gave the shortcut a trigger nobody else
// holds, else none, with the problem in the words the X11 binder uses.
ShortcutBinding portalBindingFrom(const PortalShortcutAnswers& answers);

} // namespace velquin
