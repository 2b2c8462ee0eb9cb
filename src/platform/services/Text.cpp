#include "platform/services/Text.h"

#include <utf8proc.h>

namespace velquin {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf16(std::u16string& out, utf8proc_int32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    const auto offset = static_cast<char32_t>(codePoint - 0x10000);
    out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

// Decodes `utf8`; returns false at the first invalid sequence unless `replaceInvalid` is set.
bool decodeInto(std::string_view utf8, std::u16string& out, bool replaceInvalid) {
    auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    auto remaining = static_cast<utf8proc_ssize_t>(utf8.size());
    while (remaining > 0) {
        utf8proc_int32_t codePoint = 0;
        utf8proc_ssize_t used = utf8proc_iterate(bytes, remaining, &codePoint);
        if (used < 0) {
            if (!replaceInvalid) {
                return false;
            }
            codePoint = replacementCharacter;
            used = 1;
        }
        appendUtf16(out, codePoint);
        bytes += used;
        remaining -= used;
    }
    return true;
}

} // namespace

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
            codePoint = replacementCharacter;
        }
        utf8proc_uint8_t encoded[4];
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), encoded);
        out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
    }
    return out;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    decodeInto(utf8, out, true);
    return out;
}

std::optional<std::u16string> decodeUtf8(std::string_view utf8) {
    std::u16string out;
    if (!decodeInto(utf8, out, false)) {
        return std::nullopt;
    }
    return out;
}

std::string_view utf8PrefixWithin(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) {
        return utf8;
    }
    std::size_t length = maxBytes;
    // A continuation byte at the cut means the sequence it belongs to would be split.
    while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) {
        --length;
    }
    return utf8.substr(0, length);
}

} // namespace velquin
