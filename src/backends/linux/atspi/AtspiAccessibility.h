#pragma once

#include "platform/Accessibility.h"

#include <memory>
#include <string>

namespace velquin {

class X11Connection;

// Joins the session's accessibility bus on the first call in the process; whether this process
// is on it. No other libatspi call may be made when it is not.
bool joinAccessibilityBus();

// The accessibility interface over the session's accessibility bus (libatspi), with X11 for
// what the bus cannot tell: which window is under a point, and which one is active.
class AtspiAccessibility final : public Accessibility {
public:
    // `displayName` empty: the display DISPLAY names. Connects to the bus once for the process;
    // without a bus every element answers nothing.
    explicit AtspiAccessibility(const std::string& displayName);

    bool isConnected() const { return connected_; }
    AXUIElement createSystemWide() override;

private:
    std::shared_ptr<const X11Connection> x11_;
    bool connected_;
};

} // namespace velquin
