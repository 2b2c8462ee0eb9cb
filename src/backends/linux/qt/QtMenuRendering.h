#pragma once

#include "platform/ports/Menu.h"

#include <QMenu>
#include <memory>
#include <vector>

namespace velquin {

// Shows a product menu model in a QMenu. The model changes titles and states without telling
// anyone, so `refresh` reads again each menu whose revision has changed: it updates the actions
// in place while the items are the same ones, and rebuilds the QMenu when they are not. Choosing an
// item performs its action; items without an action or a submenu are disabled, and key equivalents
// are never shown.
class QtMenuRendering {
public:
    explicit QtMenuRendering(QMenu& menu)
        : menu_(menu) {}
    QtMenuRendering(const QtMenuRendering&) = delete;
    QtMenuRendering& operator=(const QtMenuRendering&) = delete;

    void setModel(std::shared_ptr<Menu> model);
    const std::shared_ptr<Menu>& model() const { return model_; }
    QMenu& menu() { return menu_; }
    // Must not run while one of the menu's actions is emitting: it may delete it.
    void refresh();
    // True when no menu of the model has changed since it was last read: a refresh would do
    // nothing.
    bool isCurrent() const;
    // Runs right after a chosen item's action, which may have changed any item.
    void setAfterAction(std::function<void()> afterAction) {
        afterAction_ = std::move(afterAction);
    }

private:
    struct Rendered {
        MenuItem* item = nullptr;
        QAction* action = nullptr;
        std::unique_ptr<QtMenuRendering> submenu;
    };

    bool sameItems() const;
    void rebuild();
    static void update(const MenuItem& item, QAction& action);

    QMenu& menu_;
    std::shared_ptr<Menu> model_;
    std::vector<Rendered> rendered_;
    // The model's revision the actions show.
    std::uint64_t renderedRevision_ = 0;
    std::function<void()> afterAction_;
};

} // namespace velquin
