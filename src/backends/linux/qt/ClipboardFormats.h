#pragma once

#include "platform/ports/Pasteboard.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquin {

// Whether a format the CLIPBOARD's owner offers can be saved and offered again by another
// process: not the selection protocol's own targets, nor data that only means something inside
// the owning process.
bool isTransferableFormat(std::string_view format);

// The clipboard formats that stand for a pasteboard type, the preferred one first: the
// pasteboard's string type is UTF-8 text, which Qt also offers as UTF8_STRING through
// text/plain. Any other type is a format of the same name.
std::vector<std::string> formatsForType(std::string_view type);

// The strings `readStrings` gives for the bytes of the first item's string type: none without
// them, else the UTF-8 text they hold.
std::vector<std::u16string> stringsOfStringType(const std::optional<PasteboardData>& bytes);

} // namespace velquin
