#include "typing/TSTTextGrowth.h"

namespace velquin {
namespace {
constexpr double maximumHeight = 100.0;
} // namespace

TSTTextGrowth::TSTTextGrowth(PanelTextField& field)
    : field_(field) {
    field_.setClient(this);
}

TSTTextGrowth::~TSTTextGrowth() {
    field_.setClient(nullptr);
}

void TSTTextGrowth::textDidChange() {
    if (delegate_ != nullptr) {
        delegate_->controlTextDidChange();
    }
    // After the delegate: the controller re-measures the panel once layout has the new height.
    field_.invalidateIntrinsicContentSize();
}

void TSTTextGrowth::sendAction() {
    if (action_) {
        action_();
    }
}

Size TSTTextGrowth::intrinsicContentSize() {
    if (!isEditing && hasLastIntrinsicSize) {
        return lastIntrinsicSize;
    }
    auto size = field_.baseIntrinsicContentSize();
    if (const auto* editor = field_.fieldEditor()) {
        size.height = editor->usedRectHeight();
    }
    // Past the cap the field keeps its last height, and so does the panel.
    if (size.height > maximumHeight) {
        return lastIntrinsicSize;
    }
    lastIntrinsicSize = size;
    hasLastIntrinsicSize = true;
    return size;
}

} // namespace velquin
