#include "backends/linux/qt/QtTextField.h"

#include "backends/linux/qt/TextCut.h"
#include "backends/linux/qt/WrappedText.h"

#include <algorithm>

namespace velquin {
namespace {

QColor colorOf(NamedColor color) {
    switch (color) {
    case NamedColor::Gray:
        return QColor(128, 128, 128);
    case NamedColor::Clear:
        return QColor(Qt::transparent);
    }
    return QColor(128, 128, 128);
}

} // namespace

QtTextField::QtTextField(QLabel& label, QtAnimator& animator)
    : label_(&label)
    , opacity_(new QGraphicsOpacityEffect(&label))
    , animator_(animator)
    , defaultColor_(label.palette().color(QPalette::WindowText))
    , ownMaximumWidth_(label.maximumWidth()) {
    label.setTextFormat(Qt::PlainText);
    opacity_->setOpacity(1.0);
    label.setGraphicsEffect(opacity_);
}

std::u16string QtTextField::stringValue() const {
    return value_.string;
}

void QtTextField::fitWithin(QSize size) {
    bounds_ = size.expandedTo({1, 1});
    show(value_);
}

void QtTextField::setStringValue(const std::u16string& value) {
    show({value, std::nullopt});
}

void QtTextField::setAttributedStringValue(const AttributedString& value) {
    show(value);
}

double QtTextField::alphaValue() const {
    return opacity_ ? opacity_->opacity() : 0.0;
}

void QtTextField::setAnimatorAlphaValue(double alpha) {
    if (alphaAnimation_) {
        alphaAnimation_->stop();
    }
    QPointer<QGraphicsOpacityEffect> opacity = opacity_;
    alphaAnimation_ = animator_.animate(alphaValue(), alpha, [opacity](double value) {
        if (opacity) {
            opacity->setOpacity(value);
        }
    });
}

void QtTextField::show(const AttributedString& value) {
    value_ = value;
    if (!label_) {
        return;
    }
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText,
                     value.foregroundColor ? colorOf(*value.foregroundColor) : defaultColor_);
    label_->setPalette(palette);
    QString text = QString::fromStdU16String(value.string);
    if (bounds_) {
        const int width = std::min(ownMaximumWidth_, bounds_->width());
        label_->setMaximumWidth(width);
        text = cutToFit(text, label_->font(), width, bounds_->height());
    }
    label_->setText(text);
    // A wrapping label prefers a narrow column; short texts keep to one line instead.
    const int widest = WrappedText(text, label_->font(), unboundedWidth).widestLine();
    label_->setMinimumWidth(std::min(widest, label_->maximumWidth()));
}

} // namespace velquin
