#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velquin {

// Longest translation the popover shows, in UTF-16 code units; a reply of megabytes would
// otherwise hold up the main thread while the text field lays it out.
inline constexpr std::size_t shownTranslationLimit = 5000;

// The translation as the popover shows it: cut to `shownTranslationLimit` code units before the
// character that would cross it and ended by an ellipsis, with each U+0000, which a
// text field would take for the end of the text, shown as U+FFFD.
std::u16string shownTranslation(std::u16string_view translation);

} // namespace velquin
