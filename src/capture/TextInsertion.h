#pragma once

#include "platform/ports/Accessibility.h"

#include <optional>
#include <string>

namespace velquin {

// Where a paste is meant to go in an application: the element the text was captured from, which
// takes it only over its own selection, and the element that had the keyboard focus when the
// user started (the application may not name it again yet when the paste comes).
struct PasteTarget {
    std::optional<AXUIElement> capturedFrom;
    std::optional<AXUIElement> focusedEarlier;
};

// Puts `text` into `application` as a paste would: over the selection, or with nothing selected
// at the caret of the focused element. In order: through the editable text of the element that
// holds the selection, or of the focused element, which leaves the pasteboard alone; else
// through the application's Paste menu items; else with the paste keystroke into its focused
// element when the user could type there and it is no terminal. The last two put the text on
// the pasteboard for a moment and give the user's items back afterwards; where the focused
// element shows its text, that text is read back to see the paste arrived. Returns whether the
// text went in; when not, the log says why.
bool insertText(const AXUIElement& application, const PasteTarget& target,
                const std::u16string& text);

} // namespace velquin
