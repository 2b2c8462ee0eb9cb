#pragma once

#include "backends/linux/qt/PopoverPlacement.h"

#include <QWidget>
#include <functional>

namespace velquin {

// The popover's own window: a rounded panel with an arrow on one side, above every other
// window, that never takes the keyboard focus. It resizes itself to its content.
class PopoverFrame final : public QWidget {
public:
    static constexpr int arrowLength = 10;

    PopoverFrame();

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

    QWidget* content_ = nullptr;
    ArrowSide arrowSide_ = ArrowSide::Top;
    QPoint arrowTip_;
    std::function<void()> onResize_;
};

} // namespace velquin
