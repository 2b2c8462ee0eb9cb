#pragma once

#include <atspi/atspi.h>
#include <optional>
#include <string>

namespace velquin {

// The product's name for an element of this role; `multiLine` tells a text area from a field.
std::u16string productRoleName(AtspiRole role, bool multiLine);

// The product's subrole for an element of this role; none for most roles.
std::optional<std::u16string> productSubroleName(AtspiRole role);

// Elements whose texts are never handed out, whatever they say.
inline bool isPasswordRole(AtspiRole role) {
    return role == ATSPI_ROLE_PASSWORD_TEXT;
}

} // namespace velquin
