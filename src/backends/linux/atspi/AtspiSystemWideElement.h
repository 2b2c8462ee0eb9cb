#pragma once

#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/linux/atspi/AtspiWindowSources.h"
#include "backends/linux/wayland/CompositorWindows.h"
#include "platform/ports/Accessibility.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace velquin {

// The element for the whole desktop: the focused application, and the element at a point,
// found by choosing the window there and descending into its application. The windows come
// from X11's stacking, or in a Wayland session from the compositor's list; a window of an X
// client not on the bus is itself the element there, and such a client with the focus is the
// focused application. Where the keyboard focus stands in for the pointer, or the compositor
// did not answer, the element at any point is the focused one. Windows of `ownPid` are looked
// through, never asked. Without the accessibility bus it answers nothing.
//
// A capture holds one such element from its start to its end; with VELQUIN_CAPTURE_STATS=1 in
// the environment, its release writes how many requests went to other applications meanwhile,
// and how long it was held.
class AtspiSystemWideElement final : public AccessibilityElement {
public:
    AtspiSystemWideElement(AtspiWindowSources sources, int ownPid, bool connected);
    ~AtspiSystemWideElement() override;
    AtspiSystemWideElement(const AtspiSystemWideElement&) = delete;
    AtspiSystemWideElement& operator=(const AtspiSystemWideElement&) = delete;

    std::optional<std::vector<std::string>> copyAttributeNames() const override;
    std::optional<AXValue> copyAttributeValue(std::string_view attribute) const override;
    bool performAction(std::string_view action) const override;
    bool isAttributeSettable(std::string_view attribute) const override;
    bool setAttributeValue(std::string_view attribute, const AXValue& value) const override;
    std::optional<AXUIElement> copyElementAtPosition(float x, float y) const override;
    std::optional<int> processIdentifier() const override;
    std::u16string description() const override;

private:
    std::optional<AXUIElement> elementInX11WindowsAt(Point point) const;
    std::optional<AXUIElement> elementInCompositorWindowsAt(const CompositorScene& scene,
                                                            Point point) const;
    std::optional<AXUIElement> focusedElement() const;

    AtspiWindowSources sources_;
    int ownPid_;
    bool connected_;
    CaptureInProgress capture_;
    std::optional<std::uint64_t> requestsBefore_;
    std::chrono::steady_clock::time_point created_ = std::chrono::steady_clock::now();
};

} // namespace velquin
