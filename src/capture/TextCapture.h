#pragma once

#include <optional>
#include <string>

namespace velquin {

// What the translation controller needs from the capture operations of `AccessibilityManager`.
class TextCapture {
public:
    virtual ~TextCapture() = default;

    // The text under the pointer, holding at least one letter, or no value. Remembers the
    // element it used for a later paste.
    virtual std::optional<std::u16string> getStringForCurrentUIElement() = 0;
    // The text shown by the Books reader, or no value.
    virtual std::optional<std::u16string> getStringForBooksApp() = 0;
    // Pastes `andPasteText` into the application of the last capture.
    virtual void clickPasteMenuCommandForApplicationThatContainsAXElement(
        const std::u16string& andPasteText) = 0;
};

} // namespace velquin
