#include "capture/CharacterBoundaryCut.h"

#include <utf8proc.h>

namespace velquin {
namespace {

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

struct CodePoint {
    utf8proc_int32_t value;
    std::size_t units;
};

// A lone surrogate stands for itself: a control to the grapheme rules, a boundary on both sides.
CodePoint codePointAt(std::u16string_view text, std::size_t index) {
    const char16_t unit = text[index];
    if (isHighSurrogate(unit) && index + 1 < text.size() && isLowSurrogate(text[index + 1])) {
        return {0x10000 + ((unit - 0xD800) << 10) + (text[index + 1] - 0xDC00), 2};
    }
    return {unit, 1};
}

} // namespace

std::size_t lengthCutAtCharacterBoundary(std::u16string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text.size();
    }
    // Grapheme breaks depend on all that precedes them (a flag's symbols pair up from the
    // start of a run), so they are found from the beginning.
    std::size_t lastClusterStart = 0;
    std::size_t lastCodePointStart = 0;
    utf8proc_int32_t breakState = 0;
    auto previous = codePointAt(text, 0);
    for (std::size_t index = previous.units; index <= limit; index += previous.units) {
        const auto next = codePointAt(text, index);
        lastCodePointStart = index;
        if (utf8proc_grapheme_break_stateful(previous.value, next.value, &breakState)) {
            lastClusterStart = index;
        }
        previous = next;
    }
    return lastClusterStart > 0 ? lastClusterStart : lastCodePointStart;
}

} // namespace velquin
