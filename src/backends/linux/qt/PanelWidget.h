#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

namespace velquin {

// The top-level widget of a panel: it draws the content layer (a rounded rectangle of one
// colour), follows drags on its background when movable, and reports Escape and the changes of
// its active-window state.
class PanelWidget final : public QWidget {
public:
    PanelWidget();

    void onEscape(std::function<void()> handler) { onEscape_ = std::move(handler); }
    // With the new state: true when it became the active window.
    void onActivationChange(std::function<void(bool)> handler) {
        onActivationChange_ = std::move(handler);
    }
    void setMovable(bool movable) { movable_ = movable; }
    // Drops its window system window, which showing makes anew.
    void destroyWindow() { destroy(); }
    // No colour: no layer is drawn.
    void setLayer(std::optional<QColor> color, double cornerRadius);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onEscape_;
    std::function<void(bool)> onActivationChange_;
    bool movable_ = false;
    std::optional<QPoint> dragOffset_;
    std::optional<QColor> layerColor_;
    double cornerRadius_ = 0;
};

} // namespace velquin
