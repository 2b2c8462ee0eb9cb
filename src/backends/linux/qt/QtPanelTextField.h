#pragma once

#include "backends/linux/qt/PanelTextEdit.h"
#include "platform/ports/PanelTextField.h"

#include <QPointer>
#include <functional>

namespace velquin {

// A panel's text field on a PanelTextEdit of the panel, which owns the edit. Its height is that
// of its laid-out text, or what its client asks for; its field editor is the edit's own text
// layout, there from `selectText` or the user's first change on: the field is the panel's only
// focusable widget, so its editing never ends.
class QtPanelTextField final : public PanelTextField {
public:
    explicit QtPanelTextField(PanelTextEdit& edit);
    ~QtPanelTextField() override;
    QtPanelTextField(const QtPanelTextField&) = delete;
    QtPanelTextField& operator=(const QtPanelTextField&) = delete;

    std::u16string stringValue() const override;
    void setStringValue(const std::u16string& value) override;
    Rect frame() const override;
    void selectText() override;
    void setClient(PanelTextFieldClient* client) override { client_ = client; }
    Size baseIntrinsicContentSize() const override;
    void invalidateIntrinsicContentSize() override { layout(); }
    const FieldEditor* fieldEditor() const override;

    // Takes the height its client asks for, or its own without a client, and tells the panel.
    void layout();
    // The panel places it anew whenever its height changes.
    void onHeightChange(std::function<void()> handler) { onHeightChange_ = std::move(handler); }
    int height() const { return height_; }
    // Placed by the panel, in its content widget's coordinates.
    void place(const QRect& geometry);

private:
    struct TextLayoutEditor final : FieldEditor {
        double usedRectHeight() const override { return edit ? edit->textHeight() : 0; }
        QPointer<PanelTextEdit> edit;
    };

    void userChangedText();

    QPointer<PanelTextEdit> edit_;
    QMetaObject::Connection textChanges_;
    PanelTextFieldClient* client_ = nullptr;
    std::function<void()> onHeightChange_;
    TextLayoutEditor editor_;
    int height_ = 0;
    bool settingValue_ = false;
    bool hasEditor_ = false;
    bool editingBegan_ = false;
};

} // namespace velquin
