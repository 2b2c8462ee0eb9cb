#pragma once

#include "platform/ports/Accessibility.h"

#include <optional>
#include <string>

namespace velquin {

// The element of `application` that has its keyboard focus, or no value.
std::optional<AXUIElement> focusedElementOf(const AXUIElement& application);

// The selection of the application that holds `element`, read from the application itself with
// no Copy press and no pasteboard traffic: the element's own selection when it has one, else the
// selection of the application's focused element. No value when nothing is selected, as when
// none can be read at all.
std::optional<std::u16string> readSelectedText(const AXUIElement& element);

} // namespace velquin
