#pragma once

#include <QLabel>

namespace velquin {

// A label of plain text laid out as WrappedText: words longer than a line wrap too, and emoji
// show in colour. It measures and draws its text itself; the text it reads out is its text().
class WrappingLabel final : public QLabel {
public:
    explicit WrappingLabel(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velquin
