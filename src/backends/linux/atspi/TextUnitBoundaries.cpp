#include "backends/linux/atspi/TextUnitBoundaries.h"

#include <QTextBoundaryFinder>

namespace velquin {
namespace {

QString lineAround(const QString& before, const QString& after) {
    const auto start = before.lastIndexOf(u'\n') + 1;
    auto end = after.indexOf(u'\n');
    if (end < 0) {
        end = after.size();
    }
    // At a line feed, the line that it ends.
    return before.mid(start) + after.left(end);
}

QString sentenceAround(const QString& before, const QString& after) {
    const QString text = before + after;
    if (text.isEmpty()) {
        return {};
    }
    // Past the last character, the sentence that ends the text.
    auto position = after.isEmpty() ? before.size() - 1 : before.size();
    if (position > 0 && text.at(position).isLowSurrogate() &&
        text.at(position - 1).isHighSurrogate()) {
        --position;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    finder.setPosition(position);
    const auto start = finder.isAtBoundary() ? position : finder.toPreviousBoundary();
    finder.setPosition(start);
    const auto end = finder.toNextBoundary();
    return text.mid(start, (end < 0 ? text.size() : end) - start);
}

} // namespace

QString textUnitAround(AXTextUnit unit, const QString& before, const QString& after) {
    return unit == AXTextUnit::line ? lineAround(before, after) : sentenceAround(before, after);
}

} // namespace velquin
