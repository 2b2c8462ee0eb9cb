#include "gesture/ShownTranslation.h"

#include <algorithm>

namespace velquin {
namespace {

constexpr char16_t ellipsis = u'\u2026';
constexpr char16_t replacementCharacter = u'\uFFFD';

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

std::u16string shownTranslation(std::u16string_view translation) {
    std::size_t length = translation.size();
    const bool cut = length > shownTranslationLimit;
    if (cut) {
        length = shownTranslationLimit;
        if (isHighSurrogate(translation[length - 1])) {
            --length;
        }
    }
    std::u16string shown(translation.substr(0, length));
    std::replace(shown.begin(), shown.end(), u'\0', replacementCharacter);
    if (cut) {
        shown.push_back(ellipsis);
    }
    return shown;
}

} // namespace velquin
