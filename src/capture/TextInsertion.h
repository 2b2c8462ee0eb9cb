#pragma once

#include "platform/ports/Accessibility.h"

#include <optional>
#include <string>

namespace velquin {

// Puts `text` into `application` as a paste would: over the selection, or at the caret. In
// order: through the editable text of `target` (the element the text is meant for, if any) or
// of the application's focused element, which leaves the pasteboard alone; else through the
// application's Paste menu items; else with the paste keystroke into its focused element when
// that is editable text. The last two put the text on the pasteboard for a moment and give the
// user's items back afterwards. Returns whether the text went anywhere; when not, the log says
// why.
bool insertText(const AXUIElement& application, const std::optional<AXUIElement>& target,
                const std::u16string& text);

} // namespace velquin
