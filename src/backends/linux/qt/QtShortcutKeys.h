#pragma once

#include "platform/ports/KeyboardShortcut.h"

#include <QKeyCombination>
#include <optional>

namespace velquin {

// Between the keys Qt reports and a `KeyboardShortcut`, whose key codes name keys by their place
// on an ANSI keyboard and whose modifier flags are those of `ModifierFlags` (Ctrl is Control,
// Alt is Option, Meta is Command). No value for a key that has no such code.
std::optional<KeyboardShortcut> keyboardShortcutFor(QKeyCombination combination);
std::optional<QKeyCombination> keyCombinationFor(const KeyboardShortcut& shortcut);

} // namespace velquin
