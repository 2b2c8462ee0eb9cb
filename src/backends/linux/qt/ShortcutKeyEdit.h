#pragma once

#include <QKeySequenceEdit>
#include <functional>

namespace velquin {

// A key sequence edit that reports each key the user presses with its modifiers, at the press:
// Qt's own edit reports only when the recording ends, a second after the last key, and then
// with a sequence of up to four keys where a shortcut is one.
class ShortcutKeyEdit final : public QKeySequenceEdit {
public:
    explicit ShortcutKeyEdit(QWidget* parent)
        : QKeySequenceEdit(parent) {}

    void onKey(std::function<void(QKeyCombination)> handler) { onKey_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(QKeyCombination)> onKey_;
};

} // namespace velquin
