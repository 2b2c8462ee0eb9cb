#include "capture/AttributeTexts.h"

#include "capture/CharacterSets.h"
#include "capture/ValueDescription.h"

namespace velquin {
namespace {

// A text that holds a letter, and its whole length, which may be more than the text read.
struct Candidate {
    std::u16string text;
    std::size_t length = 0;
    bool complete = true;
};

std::optional<Candidate> wholeValue(const AXUIElement& element) {
    auto text = descriptionOfAttributeValue(element, AXAttribute::value);
    if (!containsLetters(text)) {
        return std::nullopt;
    }
    const auto length = text->size();
    return Candidate{std::move(*text), length};
}

std::optional<Candidate> valueCandidate(const AXUIElement& element, std::size_t limit) {
    const auto prefix = element.copyValuePrefix(valuePrefixLength(limit));
    if (!prefix) {
        return std::nullopt;
    }
    auto text = std::optional<std::u16string>(descriptionOfValue(prefix->value));
    if (prefix->complete) {
        if (!containsLetters(text)) {
            return std::nullopt;
        }
        const auto length = text->size();
        return Candidate{std::move(*text), length};
    }
    // A letter further on still makes the whole text count.
    if (!containsLetters(text)) {
        return wholeValue(element);
    }
    return Candidate{std::move(*text), prefix->minimumLength, false};
}

} // namespace

std::optional<std::u16string> longestAttributeText(const AXUIElement& element, std::size_t limit) {
    auto longest = valueCandidate(element, limit);
    for (const auto* attribute :
         {AXAttribute::title, AXAttribute::help, AXAttribute::description}) {
        auto text = descriptionOfAttributeValue(element, attribute);
        if (!containsLetters(text)) {
            continue;
        }
        // Only the whole length of a value read in part can tell which is longer.
        if (longest && !longest->complete && text->size() > longest->length) {
            longest = wholeValue(element);
        }
        // Strictly longer: on a tie the earlier attribute stays.
        if (!longest || text->size() > longest->length) {
            const auto length = text->size();
            longest = Candidate{std::move(*text), length};
        }
    }
    return longest ? std::optional<std::u16string>(std::move(longest->text)) : std::nullopt;
}

} // namespace velquin
