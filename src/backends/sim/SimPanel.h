#pragma once

#include "backends/sim/SimPanelTextField.h"
#include "platform/ports/Panel.h"

#include <memory>
#include <optional>
#include <vector>

namespace velquin {

// A panel that records what it was given and lets a test act on it as the user would. Frame
// changes take effect at once, animated or not.
class SimPanel final : public Panel {
public:
    struct Properties {
        bool floating = false;
        bool movableByWindowBackground = false;
        bool canBecomeKeyWindow = false;
        bool opaque = true;
        TitleVisibility titleVisibility = TitleVisibility::Visible;
        std::optional<NamedColor> backgroundColor;
        bool contentViewWantsLayer = false;
        std::optional<LayerColor> contentLayerBackgroundColor;
        double contentLayerCornerRadius = 0;
        bool isVisible = false;
        bool isKeyWindow = false;
    };
    struct FrameChange {
        Rect frame;
        bool display = false;
        bool animate = false;
        friend bool operator==(const FrameChange&, const FrameChange&) = default;
    };

    explicit SimPanel(Rect frame)
        : frame_(frame) {}

    bool isVisible() const override { return properties_.isVisible; }
    // Lays its fields out; it becomes key only if it may.
    void makeKeyAndOrderFront() override;
    void close() override;
    void setDelegate(PanelDelegate* delegate) override { delegate_ = delegate; }
    void setFloatingPanel(bool floating) override { properties_.floating = floating; }
    void setMovableByWindowBackground(bool movable) override {
        properties_.movableByWindowBackground = movable;
    }
    void setCanBecomeKeyWindow(bool canBecomeKey) override {
        properties_.canBecomeKeyWindow = canBecomeKey;
    }
    void setOpaque(bool opaque) override { properties_.opaque = opaque; }
    void setTitleVisibility(TitleVisibility visibility) override {
        properties_.titleVisibility = visibility;
    }
    void setBackgroundColor(NamedColor color) override { properties_.backgroundColor = color; }
    void setContentViewWantsLayer(bool wantsLayer) override {
        properties_.contentViewWantsLayer = wantsLayer;
    }
    void setContentLayerBackgroundColor(LayerColor color) override {
        properties_.contentLayerBackgroundColor = color;
    }
    void setContentLayerCornerRadius(double radius) override {
        properties_.contentLayerCornerRadius = radius;
    }
    Rect frame() const override { return frame_; }
    void setFrame(Rect frame, bool display, bool animate) override;

    // The fields of its view tree, laid out when it is shown.
    void addTextField(std::shared_ptr<SimPanelTextField> field) {
        textFields_.push_back(std::move(field));
    }
    // The user clicks into another window or application.
    void resignKey();
    // The user presses Escape; only a key panel hears it.
    void pressEscape();

    const Properties& properties() const { return properties_; }
    const std::vector<FrameChange>& frameChanges() const { return frameChanges_; }

private:
    Properties properties_;
    Rect frame_;
    std::vector<FrameChange> frameChanges_;
    PanelDelegate* delegate_ = nullptr;
    std::vector<std::shared_ptr<SimPanelTextField>> textFields_;
};

} // namespace velquin
