#pragma once

#include "platform/ports/Geometry.h"
#include "platform/ports/TextField.h"
#include "platform/ports/View.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velquin {

// Window content on a QWidget, which the view owns with the text fields shown in it.
class QtView final : public View {
public:
    explicit QtView(std::unique_ptr<QWidget> widget)
        : widget_(std::move(widget)) {}

    QWidget& widget() { return *widget_; }
    void keepTextField(std::shared_ptr<TextField> field) {
        textFields_.push_back(std::move(field));
    }

    // How the content keeps within a size, e.g. a popover's on the screen; content without one
    // keeps its own size.
    void setFitWithin(std::function<void(QSize)> fitWithin) { fitWithin_ = std::move(fitWithin); }
    void fitWithin(QSize size) {
        if (fitWithin_) {
            fitWithin_(size);
        }
    }

    // Where a window's content view lies, in the seam's screen coordinates; no value for
    // content that is not a window's.
    std::optional<Rect> frameOnScreen() const { return frameOnScreen_; }
    void setFrameOnScreen(Rect frame) { frameOnScreen_ = frame; }

private:
    // Declared first, so the fields that refer to its children go first.
    std::unique_ptr<QWidget> widget_;
    std::vector<std::shared_ptr<TextField>> textFields_;
    std::function<void(QSize)> fitWithin_;
    std::optional<Rect> frameOnScreen_;
};

} // namespace velquin
