#include "capture/CharacterSets.h"

#include "platform/Text.h"

#include <utf8proc.h>

namespace velquin {
namespace {

bool isLetterCategory(utf8proc_category_t category) {
    switch (category) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
        return true;
    default:
        return false;
    }
}

// Every such character is in the Basic Multilingual Plane, so one code unit decides; the halves
// of a surrogate pair are never white space.
bool isWhitespaceOrNewline(char16_t unit) {
    if ((unit >= u'\t' && unit <= u'\r') || unit == u'\u0085') {
        return true;
    }
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(unit));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

} // namespace

bool containsLetters(const std::optional<std::u16string>& string) {
    if (!string) {
        return false;
    }
    // Through UTF-8 so that characters outside the Basic Multilingual Plane are judged whole; a
    // lone surrogate becomes U+FFFD, which is no letter.
    const auto utf8 = toUtf8(*string);
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    auto remaining = static_cast<utf8proc_ssize_t>(utf8.size());
    while (remaining > 0) {
        utf8proc_int32_t codePoint = 0;
        const auto length = utf8proc_iterate(bytes, remaining, &codePoint);
        if (length <= 0) {
            return false;
        }
        if (isLetterCategory(utf8proc_category(codePoint))) {
            return true;
        }
        bytes += length;
        remaining -= length;
    }
    return false;
}

std::u16string trimmingWhitespaceAndNewlines(std::u16string_view string) {
    std::size_t begin = 0;
    std::size_t end = string.size();
    while (begin < end && isWhitespaceOrNewline(string[begin])) {
        ++begin;
    }
    while (end > begin && isWhitespaceOrNewline(string[end - 1])) {
        --end;
    }
    return std::u16string(string.substr(begin, end - begin));
}

} // namespace velquin
