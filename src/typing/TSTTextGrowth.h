#pragma once

#include "platform/ports/PanelTextField.h"

#include <functional>

namespace velquin {

// Told of each change of a field's text by the user.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void controlTextDidChange() = 0;
};

// The typing panel's self-growing input line: layout gives it the height of its laid-out text,
// until that passes 100 points. Main thread only.
class TSTTextGrowth final : public PanelTextFieldClient {
public:
    // Becomes the client of `field`, which must outlive it.
    explicit TSTTextGrowth(PanelTextField& field);
    ~TSTTextGrowth() override;
    TSTTextGrowth(const TSTTextGrowth&) = delete;
    TSTTextGrowth& operator=(const TSTTextGrowth&) = delete;

    PanelTextField& field() { return field_; }
    // The delegate is not owned.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    // Runs on Enter.
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    void textDidBeginEditing() override { isEditing = true; }
    void textDidEndEditing() override { isEditing = false; }
    void textDidChange() override;
    void sendAction() override;
    Size intrinsicContentSize() override;

    bool hasLastIntrinsicSize = false;
    bool isEditing = false;
    // The last size reported whose height was at most the cap.
    Size lastIntrinsicSize;

private:
    PanelTextField& field_;
    TextFieldDelegate* delegate_ = nullptr;
    std::function<void()> action_;
};

} // namespace velquin
