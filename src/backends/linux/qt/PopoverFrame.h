#pragma once

#include "backends/linux/qt/PopoverPlacement.h"
#include "backends/linux/qt/WindowingKind.h"

#include <QWidget>
#include <functional>

namespace velquin {

// The popover's own window: a rounded panel with an arrow on one side, above every other
// window, that never takes the keyboard focus. It resizes itself to its content. Under XWayland
// it bypasses the compositor's window management, the one way to land at its coordinates and
// leave the focus alone everywhere. Its outline is cut with a shape mask on X11, where alpha
// shows only under a compositing manager, and drawn on a transparent window elsewhere.
class PopoverFrame final : public QWidget {
public:
    static constexpr int arrowLength = 10;

    explicit PopoverFrame(WindowingKind windowing = WindowingKind::x11);

    // Shows `content` inside; the content stays owned by its view.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    void setArrow(ArrowSide side, QPoint tipInFrame);
    // Runs when the content changed the frame's size, to place it anew.
    void setOnResize(std::function<void()> onResize) { onResize_ = std::move(onResize); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPainterPath outline() const;

    bool masked_ = true;
    QWidget* content_ = nullptr;
    ArrowSide arrowSide_ = ArrowSide::Top;
    QPoint arrowTip_;
    std::function<void()> onResize_;
};

} // namespace velquin
