#include "backends/linux/ui/QtPopovers.h"

#include "backends/linux/ui/QtView.h"
#include "backends/linux/ui/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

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

void QtPopover::place() {
    const QScreen* screen = QGuiApplication::screenAt(anchor_.center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen ? screen->availableGeometry() : anchor_;
    placement_ = placePopover(anchor_, preferredEdge_, frame_.size(), area);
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
    return std::make_shared<QtPopover>(outsideClicks_);
}

} // namespace velquin
