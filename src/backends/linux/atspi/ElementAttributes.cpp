#include "backends/linux/atspi/ElementAttributes.h"

#include "backends/linux/atspi/AtspiRoleNames.h"
#include "platform/ports/Accessibility.h"

#include <algorithm>

namespace velquin {
namespace {

constexpr const char* textAttributes[] = {AXAttribute::title, AXAttribute::value, AXAttribute::help,
                                          AXAttribute::description, AXAttribute::selectedText};

} // namespace

std::vector<std::string> attributeNamesOf(const ElementTraits& element) {
    std::vector<std::string> names{AXAttribute::role, AXAttribute::children, AXAttribute::enabled};
    if (productSubroleName(element.role)) {
        names.emplace_back(AXAttribute::subrole);
    }
    if (element.role == ATSPI_ROLE_APPLICATION) {
        names.emplace_back(AXAttribute::focusedWindow);
    } else {
        names.emplace_back(AXAttribute::parent);
    }
    names.emplace_back(AXAttribute::title);
    names.emplace_back(AXAttribute::description);
    if (element.holdsValue) {
        names.emplace_back(AXAttribute::value);
    }
    if (element.hasText) {
        names.emplace_back(AXAttribute::selectedText);
    }
    if (holdsKeyboardFocus(element.role)) {
        names.emplace_back(AXAttribute::focusedUIElement);
    }
    if (element.hasCommandCharacter) {
        names.emplace_back(AXAttribute::menuItemCmdChar);
    }
    if (element.hasAccelerator) {
        names.emplace_back(AXAttribute::menuItemCmdModifiers);
    }
    std::erase_if(names,
                  [&](const std::string& name) { return !answersAttribute(element.role, name); });
    return names;
}

bool answersAttribute(AtspiRole role, std::string_view attribute) {
    return !isPasswordRole(role) ||
           std::none_of(std::begin(textAttributes), std::end(textAttributes),
                        [attribute](const char* text) { return attribute == text; });
}

bool holdsKeyboardFocus(AtspiRole role) {
    return role == ATSPI_ROLE_APPLICATION || productRoleName(role, false) == AXRole::window;
}

} // namespace velquin
