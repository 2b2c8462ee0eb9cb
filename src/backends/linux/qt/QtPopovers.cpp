#include "backends/linux/qt/QtPopovers.h"

#include "backends/linux/qt/QtView.h"
#include "backends/linux/qt/ScreenAreas.h"
#include "backends/linux/qt/ScreenCoordinates.h"

#include <QCursor>

namespace velquin {

QtPopover::~QtPopover() {
    close();
    detachContent();
}

void QtPopover::setContentView(std::shared_ptr<View> view) {
    detachContent();
    content_ = std::move(view);
}

void QtPopover::showRelativeToRect(Rect rect, View& ofView, RectEdge preferredEdge) {
    auto* anchorView = dynamic_cast<QtView*>(&ofView);
    auto* content = dynamic_cast<QtView*>(content_.get());
    if (!anchorView || !anchorView->frameOnScreen() || !content) {
        return;
    }
    const Rect viewFrame = *anchorView->frameOnScreen();
    const Rect onScreen{{viewFrame.origin.x + rect.origin.x, viewFrame.origin.y + rect.origin.y},
                        rect.size};
    anchor_ = qtRect(onScreen, mainScreenGeometry());
    preferredEdge_ = preferredEdge;

    // What does not fit on the pointer's monitor is cut, for every text of this showing.
    if (const auto available = availableAreaAt(anchorPoint(), screenAreas())) {
        const int frameMargins = 2 * PopoverFrame::arrowLength;
        content->fitWithin(available->size() - QSize(frameMargins, frameMargins));
    }
    // The one content view moves from popover to popover.
    frame_.setContent(&content->widget());
    frame_.setOnResize([this] { place(); });
    frame_.adjustSize();
    place();
    frame_.show();
    frame_.raise();

    if (behavior_ == PopoverBehavior::Transient) {
        outsideClicks_.start(this, [this] {
            // Where it was placed: Qt learns the window's place from a reparenting window
            // manager only some time after showing it.
            if (!placement_.frame.contains(QCursor::pos())) {
                close();
            }
        });
    }
}

void QtPopover::close() {
    frame_.hide();
    outsideClicks_.stop(this);
}

QPoint QtPopover::anchorPoint() const {
    // The anchor's bottom-left pixel is its origin at the seam: the pointer, for the
    // translation popover, whose anchor reaches up and to the right of it.
    return {anchor_.left(), anchor_.bottom()};
}

void QtPopover::place() {
    placement_ =
        placePopoverOnScreens(anchor_, anchorPoint(), preferredEdge_, frame_.size(), screenAreas());
    frame_.move(placement_.frame.topLeft());
    frame_.setArrow(placement_.arrowSide, placement_.arrowTip - placement_.frame.topLeft());
}

void QtPopover::detachContent() {
    QWidget* content = frame_.content();
    if (content && content->parentWidget() == &frame_) {
        content->hide();
        content->setParent(nullptr);
    }
    frame_.setContent(nullptr);
}

std::shared_ptr<Popover> QtPopovers::createPopover() {
    return std::make_shared<QtPopover>(outsideClicks_, windowing_);
}

} // namespace velquin
