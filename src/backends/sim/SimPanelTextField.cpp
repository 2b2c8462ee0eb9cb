#include "backends/sim/SimPanelTextField.h"

namespace velquin {
namespace {
// A wrapping field has no width of its own.
constexpr double noIntrinsicMetric = -1;
} // namespace

SimPanelTextField::SimPanelTextField(Rect frame)
    : frame_(frame)
    , baseIntrinsicSize_{noIntrinsicMetric, frame.size.height} {
    editor_.height = frame.size.height;
}

void SimPanelTextField::setStringValue(const std::u16string& value) {
    value_ = value;
    selectionStart_ = value_.size();
    selectionLength_ = 0;
}

void SimPanelTextField::selectText() {
    hasEditor_ = true;
    selectionStart_ = 0;
    selectionLength_ = value_.size();
}

const FieldEditor* SimPanelTextField::fieldEditor() const {
    return hasEditor_ ? &editor_ : nullptr;
}

void SimPanelTextField::userEdits(std::u16string text) {
    hasEditor_ = true;
    if (!editingBegan_) {
        editingBegan_ = true;
        if (client_ != nullptr) {
            client_->textDidBeginEditing();
        }
    }
    value_ = std::move(text);
    selectionStart_ = value_.size();
    selectionLength_ = 0;
    if (client_ != nullptr) {
        client_->textDidChange();
    }
}

void SimPanelTextField::pressEnter() {
    if (client_ != nullptr) {
        client_->sendAction();
    }
}

void SimPanelTextField::endEditing() {
    hasEditor_ = false;
    if (editingBegan_) {
        editingBegan_ = false;
        if (client_ != nullptr) {
            client_->textDidEndEditing();
        }
    }
}

void SimPanelTextField::layout() {
    frame_.size.height =
        client_ != nullptr ? client_->intrinsicContentSize().height : baseIntrinsicSize_.height;
}

} // namespace velquin
