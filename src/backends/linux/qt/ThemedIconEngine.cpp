#include "backends/linux/qt/ThemedIconEngine.h"

namespace velquin {

void ThemedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    drawing_.paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize ThemedIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return drawing_.actualSize(size, mode, state);
}

QPixmap ThemedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return drawing_.pixmap(size, mode, state);
}

QList<QSize> ThemedIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return drawing_.availableSizes(mode, state);
}

} // namespace velquin
