#pragma once

#include "platform/ports/Accessibility.h"

#include <functional>
#include <optional>
#include <string_view>

namespace velquin {

// The top of the element's ancestry, reached through parent after parent, when it is an
// application element; no value otherwise.
std::optional<AXUIElement> findApplicationContaining(const AXUIElement& element);

using MenuCommandAction = std::function<void(const AXUIElement& item)>;

// Runs `action` on every item of the application's fourth top-level menu, in every menu bar,
// whose command character is `commandCharacter` (compared exactly), whose command modifiers are
// 0 (Command alone) and which is enabled. It does not stop at the first such item.
void forEachMenuCommandItem(const AXUIElement& application, std::u16string_view commandCharacter,
                            const MenuCommandAction& action);

} // namespace velquin
