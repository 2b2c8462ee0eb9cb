#pragma once

#include "platform/ports/Accessibility.h"

#include <optional>
#include <string>

namespace velquin {

// The element of `application` that has its keyboard focus, or no value.
std::optional<AXUIElement> focusedElementOf(const AXUIElement& application);

// What the application that holds `element` tells of its selection, read from the application
// itself with no Copy press and no pasteboard traffic: the element's own selection when it has
// one, else the selection of the application's focused element.
struct SelectionRead {
    // No value when nothing is selected, as when none can be read at all.
    std::optional<std::u16string> text;
    // The focused element, or the element itself, is an editable text that says nothing is
    // selected in it. A Copy would
    // copy what the user did not select (some editors copy the caret's line), so none is pressed.
    bool nothingSelectedInEditableText = false;
};
SelectionRead readSelection(const AXUIElement& element);

} // namespace velquin
