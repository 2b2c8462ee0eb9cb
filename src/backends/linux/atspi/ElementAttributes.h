#pragma once

#include <atspi/atspi.h>
#include <string>
#include <string_view>
#include <vector>

namespace velquin {

// What an element of another application offers, as far as its attribute names depend on it.
struct ElementTraits {
    AtspiRole role = ATSPI_ROLE_INVALID;
    // It has the Text or the Value interface.
    bool holdsValue = false;
    bool hasAccelerator = false;
    bool hasCommandCharacter = false;
    // It has the Text interface, so a selection to read.
    bool hasText = false;
};

std::vector<std::string> attributeNamesOf(const ElementTraits& element);

// False for every text attribute of a password field: its name, description and contents never
// leave the application, whatever it reports.
bool answersAttribute(AtspiRole role, std::string_view attribute);

// Applications and their windows can tell which of their elements has the keyboard focus.
bool holdsKeyboardFocus(AtspiRole role);

} // namespace velquin
