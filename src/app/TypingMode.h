#pragma once

namespace velquin {

// The typing mode as start-up wires it.
class TypingMode {
public:
    virtual ~TypingMode() = default;
    // Registers, for the life of the process, the observer that opens the typing mode on
    // "OpenTypingModeNotification".
    virtual void registerTypingModeObserver() = 0;
};

} // namespace velquin
