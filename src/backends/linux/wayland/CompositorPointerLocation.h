#pragma once

#include "backends/linux/wayland/CompositorWindows.h"
#include "platform/ports/PointerLocation.h"

#include <functional>

namespace velquin {

// The pointer as the compositor tells it, where it can; elsewhere (sway, GNOME without Velquin's
// extension, a compositor that did not answer in time) the fallback's, such as the caret's place
// when the focus drives capture.
class CompositorPointerLocation final : public PointerLocation {
public:
    // From the compositor's logical coordinates to the seam's.
    using ToSeam = std::function<Point(Point)>;

    // `source` may be null (no compositor Velquin can ask). Both must outlive this object. The
    // compositor's coordinates are taken as Qt's global ones, as they are for Velquin's windows on
    // XWayland at scale 1.
    CompositorPointerLocation(CompositorWindows* source, const PointerLocation& fallback);
    CompositorPointerLocation(CompositorWindows* source, const PointerLocation& fallback,
                              ToSeam toSeam);

    Point mouseLocation() const override;

private:
    CompositorWindows* source_;
    const PointerLocation& fallback_;
    ToSeam toSeam_;
};

} // namespace velquin
