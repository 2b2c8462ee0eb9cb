#include "translate/UrlEncode.h"

#include "platform/services/Text.h"

#include <algorithm>

namespace velquin {
namespace {

bool staysAsIs(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string urlEncode(std::u16string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string utf8 = toUtf8(text);
    utf8.resize(std::min(utf8.size(), utf8.find('\0')));
    std::string encoded;
    encoded.reserve(utf8.size() * 3);
    for (char c : utf8) {
        if (staysAsIs(c)) {
            encoded.push_back(c);
        } else if (c == ' ') {
            encoded.push_back('+');
        } else {
            const auto byte = static_cast<unsigned char>(c);
            encoded.push_back('%');
            encoded.push_back(hexDigits[byte >> 4]);
            encoded.push_back(hexDigits[byte & 0x0F]);
        }
    }
    return encoded;
}

} // namespace velquin
