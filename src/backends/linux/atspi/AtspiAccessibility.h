#pragma once

#include "backends/linux/atspi/AtspiWindowSources.h"
#include "platform/ports/Accessibility.h"

#include <memory>
#include <string>

namespace velquin {

class AccessibilityBusWatch;
class CompositorWindows;

// Joins the session's accessibility bus unless this process is on it; whether it is. No other
// libatspi call may be made when it is not.
bool joinAccessibilityBus();
// Leaves the bus joined before (its launcher has gone) and joins the one the session has now.
// Every libatspi object taken before is left behind: its queries fail.
bool rejoinAccessibilityBus();
// Counts the joins that left an earlier bus behind, so that holders of libatspi objects can tell
// theirs belong to a bus that is gone.
unsigned accessibilityBusGeneration();

// The accessibility interface over the session's accessibility bus (libatspi), with X11 or the
// compositor for what the bus cannot tell: which window is under a point, and which one is
// active. The bus's focus events are followed from the start.
class AtspiAccessibility final : public Accessibility {
public:
    // `displayName` empty: the display DISPLAY names. Connects to the bus once for the process;
    // without a bus every element answers nothing. When the bus starts again, the next
    // system-wide element made outside a nested event loop joins the new one.
    explicit AtspiAccessibility(const std::string& displayName);
    // In a Wayland session: the windows of the compositor's list (none: X's alone), and whether
    // the keyboard focus stands in for a pointer that nothing tells (see AtspiWindowSources).
    AtspiAccessibility(const std::string& displayName, CompositorWindows* compositor,
                       bool focusForPointer);
    ~AtspiAccessibility() override;

    bool isConnected() const;
    // What its elements learn the windows from, for others that ask the same (the caret's
    // pointer location).
    AtspiWindowSources windowSources() const { return {x11_, compositor_, focusForPointer_}; }
    AXUIElement createSystemWide() override;

private:
    void watchTheBus();

    std::shared_ptr<const XcbConnection> x11_;
    CompositorWindows* compositor_ = nullptr;
    bool focusForPointer_ = false;
    std::unique_ptr<AccessibilityBusWatch> watch_;
};

} // namespace velquin
