#pragma once

#include <QTextEdit>
#include <functional>

namespace velquin {

// The text edit of a panel's text field: plain text wrapped at its own width, a word longer
// than a line too, emoji in colour, no frame and no scroll bars, so that its height is the height
// of its laid-out text. Enter is the field's action, never a new line; Escape goes on to the panel.
class PanelTextEdit final : public QTextEdit {
public:
    explicit PanelTextEdit(QWidget* parent);

    void onEnter(std::function<void()> handler) { onEnter_ = std::move(handler); }
    // Wraps the text at the new width at once, not after a resize event, which a hidden window
    // has not had yet.
    void place(const QRect& geometry);
    // The height of the text as laid out now, in pixels.
    double textHeight() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> onEnter_;
};

} // namespace velquin
