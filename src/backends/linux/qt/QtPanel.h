#pragma once

#include "backends/linux/qt/KeyboardFocusReturn.h"
#include "backends/linux/qt/PanelWidget.h"
#include "backends/linux/qt/QtPanelTextField.h"
#include "platform/ports/Panel.h"

#include <memory>
#include <vector>

namespace velquin {

// A frameless tool window that takes the keyboard while it is open. X11 has no panel that takes
// keys without activating its application, so it takes the focus, and gives it back to the
// window that had it when it closes while still holding it: the paste that follows Enter must
// land there. Closing after the user went elsewhere leaves the focus where the user put it.
// Its text fields are stacked from the top, a margin apart and from its edges.
class QtPanel final : public Panel {
public:
    explicit QtPanel(Rect frame);
    ~QtPanel() override;
    QtPanel(const QtPanel&) = delete;
    QtPanel& operator=(const QtPanel&) = delete;

    bool isVisible() const override { return widget_->isVisible(); }
    // Lays its fields out; it asks for the keyboard only if it may become key.
    void makeKeyAndOrderFront() override;
    void close() override;
    void setDelegate(PanelDelegate* delegate) override { delegate_ = delegate; }
    void setFloatingPanel(bool floating) override;
    void setMovableByWindowBackground(bool movable) override { widget_->setMovable(movable); }
    void setCanBecomeKeyWindow(bool canBecomeKey) override;
    void setOpaque(bool opaque) override;
    // It has no title bar to show a title in.
    void setTitleVisibility(TitleVisibility) override {}
    void setBackgroundColor(NamedColor color) override;
    void setContentViewWantsLayer(bool wantsLayer) override;
    void setContentLayerBackgroundColor(LayerColor color) override;
    void setContentLayerCornerRadius(double radius) override;
    Rect frame() const override;
    // At once, animated or not: the product reads the frame back to compute the next one.
    void setFrame(Rect frame, bool display, bool animate) override;

    PanelWidget& widget() { return *widget_; }
    // The next field of its content, below the others.
    void addTextField(std::shared_ptr<QtPanelTextField> field);
    // Whether it has the keyboard: from the activation the window system reported.
    bool isKeyWindow() const { return isKey_; }

private:
    void setWindowFlag(Qt::WindowType flag, bool on);
    void activationChanged(bool active);
    // Lets Qt forget the closed panel as its focus window, so that it activates it when shown
    // again.
    void dropWindow();
    void placeFields();
    void updateLayer();

    std::unique_ptr<PanelWidget> widget_;
    // As wide as it was made, on a monitor that holds it.
    int openingWidth_ = 0;
    std::vector<std::shared_ptr<QtPanelTextField>> textFields_;
    PanelDelegate* delegate_ = nullptr;
    KeyboardFocusReturn focusReturn_;
    bool canBecomeKey_ = false;
    bool isKey_ = false;
    // The window is telling its deactivation, as it does while being hidden.
    bool inActivationChange_ = false;
    bool wantsLayer_ = false;
    std::optional<QColor> layerColor_;
    double cornerRadius_ = 0;
};

} // namespace velquin
