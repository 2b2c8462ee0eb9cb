#include "gesture/ShownTranslation.h"

#include "capture/CharacterBoundaryCut.h"

#include <algorithm>

namespace velquin {
namespace {

constexpr char16_t ellipsis = u'\u2026';
constexpr char16_t replacementCharacter = u'\uFFFD';

} // namespace

std::u16string shownTranslation(std::u16string_view translation) {
    const bool cut = translation.size() > shownTranslationLimit;
    std::u16string shown(
        translation.substr(0, lengthCutAtCharacterBoundary(translation, shownTranslationLimit)));
    std::replace(shown.begin(), shown.end(), u'\0', replacementCharacter);
    if (cut) {
        shown.push_back(ellipsis);
    }
    return shown;
}

} // namespace velquin
