#include "backends/linux/qt/QtPanelTextField.h"

#include <cmath>

namespace velquin {
namespace {
// A wrapping field has no width of its own.
constexpr double noIntrinsicMetric = -1;
} // namespace

QtPanelTextField::QtPanelTextField(PanelTextEdit& edit)
    : edit_(&edit) {
    editor_.edit = &edit;
    textChanges_ = QObject::connect(&edit, &QTextEdit::textChanged, &edit, [this] {
        if (!settingValue_) {
            userChangedText();
        }
    });
    edit.onEnter([this] {
        if (client_ != nullptr) {
            client_->sendAction();
        }
    });
    height_ = static_cast<int>(std::ceil(edit.textHeight()));
}

QtPanelTextField::~QtPanelTextField() {
    QObject::disconnect(textChanges_);
    if (edit_) {
        edit_->onEnter(nullptr);
    }
}

std::u16string QtPanelTextField::stringValue() const {
    return edit_ ? edit_->toPlainText().toStdU16String() : std::u16string();
}

void QtPanelTextField::setStringValue(const std::u16string& value) {
    if (!edit_) {
        return;
    }
    settingValue_ = true;
    edit_->setPlainText(QString::fromStdU16String(value));
    settingValue_ = false;
    edit_->moveCursor(QTextCursor::End);
    // A new text has a new height, as the platform's own field would report.
    layout();
}

Rect QtPanelTextField::frame() const {
    if (!edit_ || edit_->parentWidget() == nullptr) {
        return {};
    }
    // The content view's y axis points up from its bottom edge.
    const QRect geometry = edit_->geometry();
    const int contentHeight = edit_->parentWidget()->height();
    return {{static_cast<double>(geometry.x()),
             static_cast<double>(contentHeight - geometry.y() - geometry.height())},
            {static_cast<double>(geometry.width()), static_cast<double>(geometry.height())}};
}

void QtPanelTextField::selectText() {
    if (!edit_) {
        return;
    }
    hasEditor_ = true;
    edit_->selectAll();
    edit_->setFocus(Qt::OtherFocusReason);
}

Size QtPanelTextField::baseIntrinsicContentSize() const {
    return {noIntrinsicMetric, edit_ ? edit_->textHeight() : 0};
}

const FieldEditor* QtPanelTextField::fieldEditor() const {
    return hasEditor_ && edit_ ? &editor_ : nullptr;
}

void QtPanelTextField::layout() {
    const double wanted = client_ != nullptr ? client_->intrinsicContentSize().height
                                             : baseIntrinsicContentSize().height;
    height_ = static_cast<int>(std::ceil(wanted));
    if (onHeightChange_) {
        onHeightChange_();
    }
}

void QtPanelTextField::place(const QRect& geometry) {
    if (edit_) {
        edit_->place(geometry);
    }
}

void QtPanelTextField::userChangedText() {
    hasEditor_ = true;
    if (!editingBegan_) {
        editingBegan_ = true;
        if (client_ != nullptr) {
            client_->textDidBeginEditing();
        }
    }
    if (client_ != nullptr) {
        client_->textDidChange();
    }
}

} // namespace velquin
