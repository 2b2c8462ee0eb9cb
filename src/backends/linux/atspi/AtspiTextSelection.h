#pragma once

#include <atspi/atspi.h>
#include <optional>
#include <string>

namespace velquin {

// The text of the element's first selection: empty when nothing is selected, absent without a
// Text interface or when the application did not answer. Reads the selected range only, however
// long the whole text is.
std::optional<std::string> selectedTextOf(AtspiAccessible* accessible);

// The text from character `start` to `end` (UTF-8); absent when the application did not answer.
std::optional<std::string> textBetween(AtspiText* text, gint start, gint end);

// Whether the element takes edits: it has the EditableText interface and says it is editable.
bool isEditableText(AtspiAccessible* accessible);

// Replaces the first selection with `utf8`, or inserts it at the caret when nothing is selected.
// True only when every call the edit took succeeded and the text around the edit then reads
// differently, or already read as it would have become.
bool replaceSelection(AtspiAccessible* accessible, const std::string& utf8);

// Replaces the whole text.
bool replaceText(AtspiAccessible* accessible, const std::string& utf8);

} // namespace velquin
