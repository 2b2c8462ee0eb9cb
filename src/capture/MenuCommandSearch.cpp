#include "capture/MenuCommandSearch.h"

#include "capture/ElementUtilities.h"

namespace velquin {
namespace {

// Counted from 0: the fourth top-level menu, the one that holds Copy and Paste.
constexpr std::size_t editMenuPosition = 3;
// The parents come from another application, which could lead round in a circle; no real
// tree is nearly this deep.
constexpr int maximumAncestry = 1000;

std::optional<AXValue::List> childrenOf(const AXUIElement& element) {
    const auto value = valueOfAttribute(element, AXAttribute::children);
    const auto* list = value ? value->get<AXValue::List>() : nullptr;
    return list ? std::optional<AXValue::List>(*list) : std::nullopt;
}

bool hasRole(const AXUIElement& element, std::u16string_view role) {
    return asString(valueOfAttribute(element, AXAttribute::role)) == role;
}

// The three tests in this order, each asked only when the one before held.
bool isMenuCommandItem(const AXUIElement& item, std::u16string_view commandCharacter) {
    if (asString(valueOfAttribute(item, AXAttribute::menuItemCmdChar)) != commandCharacter) {
        return false;
    }
    const auto modifiers = valueOfAttribute(item, AXAttribute::menuItemCmdModifiers);
    const auto* modifierNumber = modifiers ? modifiers->get<AXNumber>() : nullptr;
    if (modifierNumber == nullptr || *modifierNumber != 0) {
        return false;
    }
    const auto enabled = valueOfAttribute(item, AXAttribute::enabled);
    const auto* enabledNumber = enabled ? enabled->get<AXNumber>() : nullptr;
    return enabledNumber != nullptr && enabledNumber->integerValue() == 1;
}

void searchMenu(const AXUIElement& menu, std::u16string_view commandCharacter,
                const MenuCommandAction& action) {
    const auto items = childrenOf(menu);
    if (!items) {
        return;
    }
    for (const auto& entry : *items) {
        const auto* item = entry.get<AXUIElement>();
        if (item != nullptr && isMenuCommandItem(*item, commandCharacter)) {
            action(*item);
        }
    }
}

void searchMenuBar(const AXUIElement& menuBar, std::u16string_view commandCharacter,
                   const MenuCommandAction& action) {
    const auto topLevelMenus = childrenOf(menuBar);
    if (!topLevelMenus || topLevelMenus->size() <= editMenuPosition) {
        return;
    }
    const auto* editMenu = (*topLevelMenus)[editMenuPosition].get<AXUIElement>();
    if (editMenu == nullptr) {
        return;
    }
    const auto menus = childrenOf(*editMenu);
    if (!menus) {
        return;
    }
    for (const auto& entry : *menus) {
        const auto* menu = entry.get<AXUIElement>();
        if (menu != nullptr && hasRole(*menu, AXRole::menu)) {
            searchMenu(*menu, commandCharacter, action);
        }
    }
}

} // namespace

std::optional<AXUIElement> findApplicationContaining(const AXUIElement& element) {
    AXUIElement top = element;
    for (int depth = 0;; ++depth) {
        auto parent = asElement(valueOfAttribute(top, AXAttribute::parent));
        if (!parent) {
            break;
        }
        if (depth == maximumAncestry) {
            return std::nullopt;
        }
        top = std::move(*parent);
    }
    return isApplicationElement(top) ? std::optional<AXUIElement>(std::move(top)) : std::nullopt;
}

void forEachMenuCommandItem(const AXUIElement& application, std::u16string_view commandCharacter,
                            const MenuCommandAction& action) {
    const auto children = childrenOf(application);
    if (!children) {
        return;
    }
    for (const auto& entry : *children) {
        const auto* child = entry.get<AXUIElement>();
        if (child != nullptr && hasRole(*child, AXRole::menuBar)) {
            searchMenuBar(*child, commandCharacter, action);
        }
    }
}

} // namespace velquin
