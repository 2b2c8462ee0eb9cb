#pragma once

#include "backends/linux/qt/PopoverPlacement.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

namespace velquin {

// Where the translation popover is shown when no one tells where the pointer is (a Wayland
// session whose compositor keeps it to itself), as the point the popover hangs below, in Qt's
// global coordinates: just below the caret's line where the caret is known; otherwise at the top
// centre of the free area of the monitor that holds the middle of the focused window, or of the
// main monitor (the first of `screens`) without one. Nothing better than the origin without
// screens.
QPoint pointerlessPopoverPoint(const std::optional<QRect>& caret,
                               const std::optional<QRect>& focusedWindow,
                               const std::vector<ScreenArea>& screens);

} // namespace velquin
