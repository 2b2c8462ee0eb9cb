#include "backends/linux/x11/Latin1Text.h"

#include "platform/services/Text.h"

namespace velquin {

std::string latin1ToUtf8(std::string_view latin1) {
    std::u16string text;
    text.reserve(latin1.size());
    for (const char byte : latin1) {
        text.push_back(static_cast<unsigned char>(byte));
    }
    return toUtf8(text);
}

} // namespace velquin
