#pragma once

#include "platform/ports/AttributedString.h"
#include "platform/ports/Geometry.h"
#include "platform/ports/LayoutWindow.h"

namespace velquin {

enum class TitleVisibility { Visible = 0, Hidden = 1 };

// Colours of a view's backing layer.
enum class LayerColor { SystemRed };

// What a panel tells its controller. Main thread.
class PanelDelegate {
public:
    virtual ~PanelDelegate() = default;
    // The panel stopped being the key window: the user went to another window or application,
    // or the panel closed.
    virtual void windowDidResignKey() = 0;
    // The user pressed Escape in the panel.
    virtual void cancelOperation() = 0;
};

// A floating panel made from a layout. Showing it does not activate this application: the
// application that had the keyboard focus keeps it. Frames are in screen points, y upwards.
class Panel : public LayoutWindow {
public:
    // Null detaches the delegate; the panel does not own it.
    virtual void setDelegate(PanelDelegate* delegate) = 0;

    // Stays above ordinary windows.
    virtual void setFloatingPanel(bool floating) = 0;
    virtual void setMovableByWindowBackground(bool movable) = 0;
    // Whether it may become the key window whatever its style.
    virtual void setCanBecomeKeyWindow(bool canBecomeKey) = 0;

    virtual void setOpaque(bool opaque) = 0;
    virtual void setTitleVisibility(TitleVisibility visibility) = 0;
    virtual void setBackgroundColor(NamedColor color) = 0;
    // The content view's backing layer.
    virtual void setContentViewWantsLayer(bool wantsLayer) = 0;
    virtual void setContentLayerBackgroundColor(LayerColor color) = 0;
    virtual void setContentLayerCornerRadius(double radius) = 0;

    virtual Rect frame() const = 0;
    virtual void setFrame(Rect frame, bool display, bool animate) = 0;
};

} // namespace velquin
