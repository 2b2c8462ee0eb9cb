#pragma once

#include <functional>
#include <memory>

namespace velquin {

class TranslationController;

// The typing mode as start-up wires it.
class TypingMode {
public:
    virtual ~TypingMode() = default;
    // Registers, for the life of the process, the observer that opens the typing mode on
    // "OpenTypingModeNotification".
    virtual void registerTypingModeObserver() = 0;
};

// Makes the typing mode at start-up. It shares the translation client, the destination language
// and the `spotlight` field with `controller`, which owns it.
using TypingModeFactory =
    std::function<std::unique_ptr<TypingMode>(TranslationController& controller)>;

} // namespace velquin
