#include "backends/linux/qt/ShortcutKeyEdit.h"

namespace velquin {

void ShortcutKeyEdit::keyPressEvent(QKeyEvent* event) {
    QKeySequenceEdit::keyPressEvent(event);
    // Empty while only modifiers are down.
    const QKeySequence recorded = keySequence();
    if (!recorded.isEmpty() && onKey_) {
        onKey_(recorded[recorded.count() - 1]);
    }
}

} // namespace velquin
