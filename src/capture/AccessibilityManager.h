#pragma once

#include "platform/ports/Accessibility.h"

#include <optional>
#include <string>

namespace velquin {

// Reads text from other applications and pastes into them, through the accessibility interface
// and the general pasteboard, which it always gives back as it found it. Class-level operations
// only; they reach the platform through `Platform::current()` and run on the main thread. Each
// that presses an item or posts a key runs the main run loop for a moment while the other
// application acts, and work queued meanwhile may run inside it, this class's operations too.
class AccessibilityManager {
public:
    AccessibilityManager() = delete;

    // The text under the pointer, holding at least one letter: the owning application's
    // selection (read from it where it exposes one, else what its Copy command gives), else the
    // longest of the element's own texts. Remembers the element. No value, with nothing read or
    // pressed, when the element or the focused element of its application is a password field.
    static std::optional<std::u16string> getStringForCurrentUIElement();
    // The focused application, owned by the caller.
    static std::optional<AXUIElement> getActiveApplicationElement();
    // Runs the main run loop until `application` has the keyboard focus, at most `seconds`;
    // returns whether it has it.
    static bool waitUntilApplicationHasKeyboardFocus(const AXUIElement& application,
                                                     double seconds);

    // What the Copy command of the application that contains `element` puts on the pasteboard;
    // no value, and no press, while that application's focused element is a password field.
    static std::optional<std::u16string> clickCopyMenuCommandForApplicationThatContainsAXElement(
        const std::optional<AXUIElement>& element);

    // Pastes `andPasteText` into the application of the remembered element, over its selection
    // (see `insertText`). Returns whether it went anywhere; when not, the log says why.
    static bool
    clickPasteMenuCommandForApplicationThatContainsAXElement(const std::u16string& andPasteText);
    // The same into `element`, which must itself be an application element; into its
    // `focusedElement` first when one is given (the one that had the focus earlier: an
    // application that has just got the focus back may not say yet which element has it).
    static bool
    clickPasteMenuCommandForApplicationAXElement(const std::optional<AXUIElement>& element,
                                                 const std::u16string& andPasteText,
                                                 const std::optional<AXUIElement>& focusedElement);
    // The element of `application` that has its keyboard focus.
    static std::optional<AXUIElement>
    getFocusedElementOfApplication(const AXUIElement& application);

    // The text the front application (the Books reader) copies on Command-C, cleaned of what the
    // reader adds to it.
    static std::optional<std::u16string> getStringForBooksApp();

    // The element of the last capture that reached one; empty until then. Process-wide.
    static const std::optional<AXUIElement>& currentlyProcessedElement();
};

} // namespace velquin
