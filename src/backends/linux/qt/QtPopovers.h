#pragma once

#include "backends/linux/qt/OutsideClickWatch.h"
#include "backends/linux/qt/PopoverFrame.h"
#include "platform/ports/Popover.h"

#include <memory>

namespace velquin {

class QtView;

// A popover in a frame window of its own, anchored to a window's content view. It stays within
// the free area of the pointer's monitor: moved over the anchor where it fits at no edge, its
// content cut where it is larger than that area. A transient one closes itself when a pointer
// button is pressed outside it, anywhere on the X display (under XWayland: on X windows only).
// Opening and closing are not animated: X without a compositor cannot fade a window.
class QtPopover final : public Popover {
public:
    explicit QtPopover(OutsideClickWatch& outsideClicks,
                       WindowingKind windowing = WindowingKind::x11)
        : outsideClicks_(outsideClicks)
        , frame_(windowing) {}
    ~QtPopover() override;
    QtPopover(const QtPopover&) = delete;
    QtPopover& operator=(const QtPopover&) = delete;

    void setBehavior(PopoverBehavior behavior) override { behavior_ = behavior; }
    void setAnimates(bool) override {}
    void setContentView(std::shared_ptr<View> view) override;
    // Nothing shows when `ofView` is not a window's content view or there is no content.
    void showRelativeToRect(Rect rect, View& ofView, RectEdge preferredEdge) override;
    void close() override;

    bool isShown() const { return frame_.isVisible(); }
    PopoverFrame& frame() { return frame_; }
    // Where the arrow points, in Qt's global coordinates.
    QPoint arrowTip() const { return placement_.arrowTip; }

private:
    QPoint anchorPoint() const;
    void place();
    void detachContent();

    OutsideClickWatch& outsideClicks_;
    std::optional<PopoverBehavior> behavior_;
    std::shared_ptr<View> content_;
    PopoverFrame frame_;
    QRect anchor_;
    RectEdge preferredEdge_ = RectEdge::MinY;
    PopoverPlacement placement_;
};

class QtPopovers final : public PopoverFactory {
public:
    explicit QtPopovers(WindowingKind windowing = WindowingKind::x11)
        : windowing_(windowing) {}

    std::shared_ptr<Popover> createPopover() override;

private:
    WindowingKind windowing_;
    // One connection for every popover, listening only while a transient one shows.
    OutsideClickWatch outsideClicks_;
};

} // namespace velquin
