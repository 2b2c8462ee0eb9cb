#include "backends/linux/qt/PanelTextEdit.h"

#include "backends/linux/qt/ColorEmojiHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>

namespace velquin {

PanelTextEdit::PanelTextEdit(QWidget* parent)
    : QTextEdit(parent) {
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(width());
    document()->setDocumentMargin(0);
    new ColorEmojiHighlighter(document());
    viewport()->setAutoFillBackground(false);
}

void PanelTextEdit::place(const QRect& geometry) {
    setGeometry(geometry);
    setLineWrapColumnOrWidth(geometry.width());
}

double PanelTextEdit::textHeight() const {
    return document()->documentLayout()->documentSize().height();
}

void PanelTextEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onEnter_) {
            onEnter_();
        }
        event->accept();
        return;
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        QTextEdit::keyPressEvent(event);
    }
}

} // namespace velquin
