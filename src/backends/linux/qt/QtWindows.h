#pragma once

#include "backends/linux/qt/QtView.h"
#include "platform/ports/Window.h"

namespace velquin {

// A frameless window that never takes the keyboard focus: X11 would take it from the
// application in front, which must stay in front. A window with alpha 0 is never mapped: without
// a compositor X cannot draw it invisibly, and mapped it would catch clicks at its place.
class QtWindow final : public Window {
public:
    explicit QtWindow(Rect contentRect);

    void setBackgroundColor(NamedColor color) override;
    void setOpaque(bool opaque) override;
    void setReleasedWhenClosed(bool) override {}
    void setAlphaValue(double alpha) override;
    void setLevel(int level) override;
    void makeKeyAndOrderFront() override;
    void orderOut() override;
    View& contentView() override { return content_; }

    QWidget& widget() { return content_.widget(); }

private:
    void updateMapping();

    QtView content_;
    double alpha_ = 1.0;
    bool orderedFront_ = false;
};

class QtWindows final : public WindowFactory {
public:
    std::shared_ptr<Window> createWindow(Rect contentRect, std::uint64_t styleMask,
                                         BackingStoreType backing, bool defer) override;
};

} // namespace velquin
