#include "capture/TextUnitUnderPointer.h"

#include "capture/AttributeTexts.h"
#include "capture/CharacterSets.h"
#include "capture/ElementUtilities.h"
#include "capture/TextCapture.h"

namespace velquin {
namespace {

// Read as the attribute texts read it, so that within a capture it is asked once.
bool holdsOnlyThisSentence(const AXUIElement& element, const std::u16string& sentence) {
    const auto prefix = element.copyValuePrefix(valuePrefixLength(translatedTextLimit));
    const auto* value = prefix ? prefix->value.get<std::u16string>() : nullptr;
    return value != nullptr && prefix->complete &&
           trimmingWhitespaceAndNewlines(*value) == sentence;
}

} // namespace

std::optional<PointedAtText> textUnitUnderPointer(const AXUIElement& element, Point position) {
    const auto index = element.characterIndexAtPosition(static_cast<float>(position.x),
                                                        static_cast<float>(position.y));
    if (!index) {
        return std::nullopt;
    }
    // A terminal's screen is rows of unrelated output; its sentences would run across them.
    const bool terminal =
        asString(element.copyAttributeValue(AXAttribute::role)) == AXRole::terminal;
    const auto unit =
        element.textUnitAtIndex(terminal ? AXTextUnit::line : AXTextUnit::sentence, *index);
    if (!unit) {
        return std::nullopt;
    }
    auto text = std::optional<std::u16string>(trimmingWhitespaceAndNewlines(*unit));
    if (!containsLetters(text)) {
        return PointedAtText{};
    }
    if (!terminal && holdsOnlyThisSentence(element, *text)) {
        return std::nullopt;
    }
    return PointedAtText{std::move(text)};
}

} // namespace velquin
