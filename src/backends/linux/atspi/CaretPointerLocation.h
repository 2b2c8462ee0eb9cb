#pragma once

#include "backends/linux/atspi/AtspiWindowSources.h"
#include "platform/ports/PointerLocation.h"

namespace velquin {

// Where the pointer "is" when nothing tells it (sway; GNOME without Velquin's extension): the
// point the popover hangs below, by the rule of pointerlessPopoverPoint: just below the focused
// element's caret where it can be placed, else the top centre of the free area of the focused
// window's monitor, else of the main monitor. A native window's caret is placed by the
// compositor's window list; an X client's by its own screen extents. Over an X client's window
// in front, X's own pointer serves instead. Asked anew each time.
class CaretPointerLocation final : public PointerLocation {
public:
    CaretPointerLocation(AtspiWindowSources sources, int ownPid);
    Point mouseLocation() const override;

private:
    AtspiWindowSources sources_;
    int ownPid_;
};

} // namespace velquin
