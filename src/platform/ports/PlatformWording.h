#pragma once

#include <string>

namespace velquin {

// The words of this platform that the program's own texts use: what its keys are called, what
// the start-at-login item is called, and how the user grants the access the program needs. The
// program writes the rest of each text itself. Main thread.
class PlatformWording {
public:
    virtual ~PlatformWording() = default;
    // The name of the key that plays Option in the gesture, as its keyboards label it.
    virtual std::u16string optionKeyName() const = 0;
    // The symbol written after that name where the user is told to press the key; empty where
    // keyboards print none.
    virtual std::u16string optionKeySymbol() const = 0;
    // The title of the menu item that starts the program at login.
    virtual std::u16string startAtLoginItemTitle() const = 0;
    // The consent dialog's request for the access that lets the program read other applications'
    // text and keys, and where the user gives it: one or more paragraphs, the first beginning
    // "To do so".
    virtual std::u16string accessibilityAccessDirections() const = 0;
    // The sentence after "Velquin needs to listen to ... keypresses" when listening to the keys
    // failed: what the user may check.
    virtual std::u16string keyMonitorFailureAdvice() const = 0;
};

} // namespace velquin
