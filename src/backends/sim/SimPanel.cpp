#include "backends/sim/SimPanel.h"

namespace velquin {

void SimPanel::makeKeyAndOrderFront() {
    properties_.isVisible = true;
    for (const auto& field : textFields_) {
        field->layout();
    }
    if (properties_.canBecomeKeyWindow) {
        properties_.isKeyWindow = true;
    }
}

void SimPanel::close() {
    if (!properties_.isVisible) {
        return;
    }
    properties_.isVisible = false;
    resignKey();
}

void SimPanel::setFrame(Rect frame, bool display, bool animate) {
    frame_ = frame;
    frameChanges_.push_back({frame, display, animate});
}

void SimPanel::resignKey() {
    if (!properties_.isKeyWindow) {
        return;
    }
    properties_.isKeyWindow = false;
    if (delegate_ != nullptr) {
        delegate_->windowDidResignKey();
    }
}

void SimPanel::pressEscape() {
    if (properties_.isKeyWindow && delegate_ != nullptr) {
        delegate_->cancelOperation();
    }
}

} // namespace velquin
