#pragma once

#include "platform/ports/LayoutWindow.h"

#include <QWidget>
#include <memory>

namespace velquin {

// An ordinary top-level window of this application, which owns its widget tree.
class QtLayoutWindow final : public LayoutWindow {
public:
    explicit QtLayoutWindow(std::unique_ptr<QWidget> widget)
        : widget_(std::move(widget)) {}

    bool isVisible() const override { return widget_->isVisible(); }
    void makeKeyAndOrderFront() override;
    void close() override { widget_->hide(); }

    QWidget& widget() { return *widget_; }

private:
    std::unique_ptr<QWidget> widget_;
};

} // namespace velquin
