#pragma once

#include "platform/ports/PanelTextField.h"

#include <cstddef>

namespace velquin {

// A panel's text field that a test types into. Its field editor exists from `selectText` or the
// user's first change until editing ends, and measures the text as high as the test sets. Layout
// runs at once when the field's size is invalidated, and when its panel is shown.
class SimPanelTextField final : public PanelTextField {
public:
    explicit SimPanelTextField(Rect frame);

    std::u16string stringValue() const override { return value_; }
    void setStringValue(const std::u16string& value) override;
    Rect frame() const override { return frame_; }
    void selectText() override;
    void setClient(PanelTextFieldClient* client) override { client_ = client; }
    Size baseIntrinsicContentSize() const override { return baseIntrinsicSize_; }
    void invalidateIntrinsicContentSize() override { layout(); }
    const FieldEditor* fieldEditor() const override;

    // The user replaces the whole text by `text`, as typing or deleting does.
    void userEdits(std::u16string text);
    void pressEnter();
    // The field stops being the one being edited.
    void endEditing();

    // Gives the field the height its client asks for, or its own without a client.
    void layout();
    void setFrame(Rect frame) { frame_ = frame; }
    void setBaseIntrinsicContentSize(Size size) { baseIntrinsicSize_ = size; }
    // The height the field editor measures for the laid-out text.
    void setMeasuredHeight(double height) { editor_.height = height; }

    bool hasFieldEditor() const { return hasEditor_; }
    bool isWholeTextSelected() const {
        return hasEditor_ && selectionStart_ == 0 && selectionLength_ == value_.size();
    }

private:
    struct Editor final : FieldEditor {
        double usedRectHeight() const override { return height; }
        double height = 0;
    };

    Rect frame_;
    Size baseIntrinsicSize_;
    std::u16string value_;
    PanelTextFieldClient* client_ = nullptr;
    Editor editor_;
    bool hasEditor_ = false;
    bool editingBegan_ = false;
    std::size_t selectionStart_ = 0;
    std::size_t selectionLength_ = 0;
};

} // namespace velquin
