#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velquin {

// The MIME types a selection's owner offers that another client can save and offer again, in
// the owner's order, each once: not the X selection protocol's own targets that XWayland passes
// on, nor data that only means something inside the owning process.
std::vector<std::string> savableMimeTypes(const std::vector<std::string>& offered);

// The MIME types that stand for a pasteboard type when offering it: the pasteboard's string
// type is UTF-8 text, offered under the names native and XWayland clients ask for; any other
// type is a MIME type of the same name.
std::vector<std::string> mimeTypesForType(std::string_view type);

// The offered MIME type to read a pasteboard type from, the preferred one first among those
// `offered` holds; empty when none stands for it.
std::vector<std::string> mimeTypesToRead(std::string_view type,
                                         const std::vector<std::string>& offered);

} // namespace velquin
