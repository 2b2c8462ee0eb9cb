#pragma once

#include "platform/Popover.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velquin {

// The side of the popover's frame that carries the arrow.
enum class ArrowSide { Top, Bottom, Left, Right };

struct PopoverPlacement {
    // The whole popover, arrow included, in Qt's global coordinates.
    QRect frame;
    ArrowSide arrowSide = ArrowSide::Top;
    // Where the arrow's tip lies: the middle of the anchoring edge.
    QPoint arrowTip;
};

// Places a popover of `size` (arrow included) at `preferredEdge` of `anchor` (both in Qt's
// global coordinates; the seam's MinY edge is the anchor's bottom, so the popover hangs below
// it). Where the popover does not fit on `screen` at that edge, the opposite edge is taken if
// it fits there. Along the edge the popover is centred on the tip, then kept on the screen.
PopoverPlacement placePopover(const QRect& anchor, RectEdge preferredEdge, QSize size,
                              const QRect& screen);

} // namespace velquin
