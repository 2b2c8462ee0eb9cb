#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

namespace velquin {

// A drawing that also goes by the name of an icon of the desktop's theme. Qt hands the name to
// a tray of the StatusNotifierItem kind beside the drawing's pixels; trays that find the name in
// their theme show the theme's icon (and recolour a symbolic one for their panel), the others
// and every XEmbed tray show the drawing. Qt itself never looks the name up: without its SVG
// plugin it would find nothing and drop the name.
class ThemedIconEngine final : public QIconEngine {
public:
    ThemedIconEngine(QString themeName, QIcon drawing)
        : themeName_(std::move(themeName))
        , drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override { return themeName_; }
    bool isNull() override { return drawing_.isNull(); }
    QString key() const override { return QStringLiteral("ThemedIconEngine"); }
    QIconEngine* clone() const override { return new ThemedIconEngine(themeName_, drawing_); }

private:
    QString themeName_;
    QIcon drawing_;
};

} // namespace velquin
