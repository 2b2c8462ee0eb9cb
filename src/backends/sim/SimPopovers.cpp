#include "backends/sim/SimPopovers.h"

#include "backends/sim/SimView.h"

namespace velquin {

void SimPopover::showRelativeToRect(Rect rect, View& ofView, RectEdge preferredEdge) {
    properties_.positioningRect = rect;
    properties_.positioningView = &ofView;
    properties_.preferredEdge = preferredEdge;
    properties_.isShown = true;
    properties_.closedByPlatform = false;

    arrowPoint_.reset();
    const auto* view = dynamic_cast<const SimView*>(&ofView);
    if (view == nullptr || !view->screenOrigin) {
        return;
    }
    // Unflipped view coordinates: y grows upwards from the view's origin.
    const double left = view->screenOrigin->x + rect.origin.x;
    const double bottom = view->screenOrigin->y + rect.origin.y;
    const double width = rect.size.width;
    const double height = rect.size.height;
    switch (preferredEdge) {
    case RectEdge::MinX:
        arrowPoint_ = Point{left, bottom + height / 2};
        break;
    case RectEdge::MinY:
        arrowPoint_ = Point{left + width / 2, bottom};
        break;
    case RectEdge::MaxX:
        arrowPoint_ = Point{left + width, bottom + height / 2};
        break;
    case RectEdge::MaxY:
        arrowPoint_ = Point{left + width / 2, bottom + height};
        break;
    }
}

void SimPopover::closeByPlatform() {
    if (properties_.isShown && properties_.behavior == PopoverBehavior::Transient) {
        properties_.isShown = false;
        properties_.closedByPlatform = true;
    }
}

std::shared_ptr<Popover> SimPopovers::createPopover() {
    auto popover = std::make_shared<SimPopover>();
    popovers_.push_back(popover);
    return popover;
}

} // namespace velquin
