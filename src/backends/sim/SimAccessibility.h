#pragma once

#include "backends/sim/SimApplication.h"
#include "platform/ports/Accessibility.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velquin {

// The simulated applications as the accessibility interface sees them. The system-wide element
// answers "AXFocusedApplication" with the focused application's element, and the element at a
// position with the deepest framed element under it, asking running applications front to back
// (in the order they were added).
class SimAccessibility final : public Accessibility {
public:
    SimAccessibility(SimRunLoop& runLoop, SimPasteboard& pasteboard);

    AXUIElement createSystemWide() override;

    SimApplication& addApplication(int pid, std::u16string name);
    // Null: no application has the focus.
    void setFocusedApplication(SimApplication* application) { focused_ = application; }

    std::optional<AXUIElement> elementAtPosition(Point point) const;
    std::optional<AXUIElement> focusedApplication() const;

    // Every query so far, of the system-wide element and of the applications' elements, failed
    // ones included; forgetQueries() starts the count again.
    std::uint64_t queryCount() const;
    void forgetQueries();
    void noteSystemWideQuery() { ++systemWideQueries_; }

private:
    SimRunLoop& runLoop_;
    SimPasteboard& pasteboard_;
    std::vector<std::unique_ptr<SimApplication>> applications_;
    SimApplication* focused_ = nullptr;
    std::uint64_t systemWideQueries_ = 0;
};

} // namespace velquin
