#pragma once

#include "platform/ports/Geometry.h"
#include "platform/ports/View.h"

#include <memory>

namespace velquin {

enum class PopoverBehavior {
    // The platform closes the popover when the user acts outside it.
    Transient = 1,
};

// Edges of a rectangle; in an unflipped view MinY is the bottom edge.
enum class RectEdge { MinX = 0, MinY = 1, MaxX = 2, MaxY = 3 };

// A popover: content with an arrow pointing at an edge of a rectangle of a view. Main thread
// only.
class Popover {
public:
    virtual ~Popover() = default;
    virtual void setBehavior(PopoverBehavior behavior) = 0;
    virtual void setAnimates(bool animates) = 0;
    // The popover keeps its content while it lives.
    virtual void setContentView(std::shared_ptr<View> view) = 0;
    // Anchors at `preferredEdge` of `rect` (in `ofView`'s coordinates) where there is room,
    // else at an edge the platform picks; where there is room at no edge, the platform keeps it
    // on the screen, cutting what it shows if need be. `ofView` must outlive the showing.
    virtual void showRelativeToRect(Rect rect, View& ofView, RectEdge preferredEdge) = 0;
    virtual void close() = 0;
};

class PopoverFactory {
public:
    virtual ~PopoverFactory() = default;
    virtual std::shared_ptr<Popover> createPopover() = 0;
};

} // namespace velquin
