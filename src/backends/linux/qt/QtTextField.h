#pragma once

#include "backends/linux/qt/QtAnimator.h"
#include "platform/ports/TextField.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <optional>

namespace velquin {

// A text field on a QLabel of a view, which owns the label. Text is always plain: a
// translation is never read as markup.
class QtTextField final : public TextField {
public:
    QtTextField(QLabel& label, QtAnimator& animator);

    // The largest the label may grow, e.g. to stay on the screen: it becomes no wider than its
    // own maximum width (as the label had it when the field was made) or `size`, and a text taller
    // than `size` shows cut, ending with "…". The label's text, which the accessibility bus reads,
    // is what shows; the field's value stays the whole text.
    void fitWithin(QSize size);

    std::u16string stringValue() const override;
    void setStringValue(const std::u16string& value) override;
    AttributedString attributedStringValue() const override { return value_; }
    void setAttributedStringValue(const AttributedString& value) override;
    // What is drawn now, mid-animation included.
    double alphaValue() const override;
    // A new animation of the alpha replaces the one running, as animator proxies do.
    void setAnimatorAlphaValue(double alpha) override;

private:
    void show(const AttributedString& value);

    QPointer<QLabel> label_;
    QPointer<QGraphicsOpacityEffect> opacity_;
    QtAnimator& animator_;
    QColor defaultColor_;
    int ownMaximumWidth_;
    std::optional<QSize> bounds_;
    AttributedString value_;
    QPointer<QVariantAnimation> alphaAnimation_;
};

} // namespace velquin
