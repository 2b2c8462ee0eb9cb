#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velquin {

// In UTF-16 code units, the most of a captured text that is shown and translated; a longer one
// is cut before the character that would cross it.
inline constexpr std::size_t translatedTextLimit = 1500;

// What the translation controller needs from the capture operations of `AccessibilityManager`.
class TextCapture {
public:
    virtual ~TextCapture() = default;

    // The text under the pointer, holding at least one letter, or no value; one longer than
    // `translatedTextLimit` may come back cut a little past it. Remembers the element it used
    // for a later paste.
    virtual std::optional<std::u16string> getStringForCurrentUIElement() = 0;
    // The text shown by the Books reader, or no value.
    virtual std::optional<std::u16string> getStringForBooksApp() = 0;
    // Pastes `andPasteText` into the application of the last capture.
    virtual void clickPasteMenuCommandForApplicationThatContainsAXElement(
        const std::u16string& andPasteText) = 0;
};

} // namespace velquin
