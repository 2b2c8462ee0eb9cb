#include "capture/CharacterSets.h"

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
    // Decoded in place, stopping at the first letter, so that a long text costs only as far as
    // its first letter. Characters outside the Basic Multilingual Plane are judged whole; a lone
    // surrogate is no letter.
    const auto& units = *string;
    for (std::size_t index = 0; index < units.size(); ++index) {
        auto codePoint = static_cast<utf8proc_int32_t>(units[index]);
        const bool leading = codePoint >= 0xD800 && codePoint <= 0xDBFF;
        const bool trailing = codePoint >= 0xDC00 && codePoint <= 0xDFFF;
        if (trailing) {
            continue;
        }
        if (leading) {
            if (index + 1 == units.size() || units[index + 1] < 0xDC00 ||
                units[index + 1] > 0xDFFF) {
                continue;
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[index + 1] - 0xDC00);
            ++index;
        }
        if (isLetterCategory(utf8proc_category(codePoint))) {
            return true;
        }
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
