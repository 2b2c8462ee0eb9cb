#pragma once

#include "platform/ports/Popover.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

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
// it fits there, else the first of the two edges across where it fits (right before left,
// below before above). Along the edge the popover is centred on the tip, then kept on the screen.
// Where it fits at no edge, it is placed at the preferred edge and moved onto the screen, over the
// anchor; one larger than the screen starts at the screen's top left.
PopoverPlacement placePopover(const QRect& anchor, RectEdge preferredEdge, QSize size,
                              const QRect& screen);

// A monitor in Qt's global coordinates: all of it, and the part that panels leave free.
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// The available part of the monitor that holds `point`, or of the first of `screens` (the main
// one) when none holds it; no value without screens.
std::optional<QRect> availableAreaAt(QPoint point, const std::vector<ScreenArea>& screens);

// Places the popover as `placePopover` does within the available part of the monitor that holds
// `anchorPoint`, or of the first of `screens` (the main one) when none holds it. The anchor is
// cut to that monitor first, so that the arrow points at a part of it there: an anchor reaching
// past the monitor's edge does not drag the popover onto the neighbouring one.
PopoverPlacement placePopoverOnScreens(const QRect& anchor, QPoint anchorPoint,
                                       RectEdge preferredEdge, QSize size,
                                       const std::vector<ScreenArea>& screens);

} // namespace velquin
