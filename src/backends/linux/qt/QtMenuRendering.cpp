#include "backends/linux/qt/QtMenuRendering.h"

namespace velquin {
namespace {

// Qt reads '&' as a mnemonic marker; the model's titles are plain text.
QString actionText(const std::u16string& title) {
    return QString::fromStdU16String(title).replace('&', QStringLiteral("&&"));
}

} // namespace

void QtMenuRendering::setModel(std::shared_ptr<Menu> model) {
    if (model != model_) {
        model_ = std::move(model);
        rebuild();
        return;
    }
    refresh();
}

void QtMenuRendering::refresh() {
    if (!model_ || model_->revision() != renderedRevision_) {
        if (!sameItems()) {
            rebuild();
            return;
        }
        for (auto& rendered : rendered_) {
            update(*rendered.item, *rendered.action);
        }
        renderedRevision_ = model_ ? model_->revision() : 0;
    }
    for (auto& rendered : rendered_) {
        if (rendered.submenu) {
            rendered.submenu->refresh();
        }
    }
}

bool QtMenuRendering::isCurrent() const {
    if (!model_ || model_->revision() != renderedRevision_) {
        return !model_ && rendered_.empty();
    }
    for (const auto& rendered : rendered_) {
        if (rendered.submenu && !rendered.submenu->isCurrent()) {
            return false;
        }
    }
    return true;
}

bool QtMenuRendering::sameItems() const {
    const auto* items = model_ ? &model_->items() : nullptr;
    if (!items || items->size() != rendered_.size()) {
        return !items && rendered_.empty();
    }
    for (std::size_t i = 0; i < rendered_.size(); ++i) {
        const MenuItem& item = *(*items)[i];
        const auto& rendered = rendered_[i];
        const bool submenuSame =
            rendered.submenu ? rendered.submenu->model() == item.submenu() : !item.submenu();
        if (rendered.item != &item || !submenuSame ||
            rendered.action->isSeparator() != item.isSeparatorItem()) {
            return false;
        }
    }
    return true;
}

void QtMenuRendering::rebuild() {
    std::vector<QMenu*> submenus;
    for (auto& rendered : rendered_) {
        if (rendered.submenu) {
            submenus.push_back(&rendered.submenu->menu());
        }
    }
    rendered_.clear();
    menu_.clear();
    // Children of this menu, which clearing leaves.
    for (QMenu* submenu : submenus) {
        submenu->deleteLater();
    }
    if (!model_) {
        return;
    }
    renderedRevision_ = model_->revision();
    for (const auto& item : model_->items()) {
        Rendered rendered{item.get(), nullptr, nullptr};
        if (item->isSeparatorItem()) {
            rendered.action = menu_.addSeparator();
        } else if (item->submenu()) {
            QMenu* submenu = menu_.addMenu(actionText(item->title()));
            rendered.action = submenu->menuAction();
            rendered.submenu = std::make_unique<QtMenuRendering>(*submenu);
            rendered.submenu->setAfterAction(afterAction_);
            rendered.submenu->setModel(item->submenu());
        } else {
            rendered.action = menu_.addAction(actionText(item->title()));
            // The model holds the item; the action never outlives the rendering of it.
            MenuItem* model = item.get();
            QObject::connect(rendered.action, &QAction::triggered, &menu_, [this, model] {
                model->performAction();
                if (afterAction_) {
                    afterAction_();
                }
            });
        }
        update(*item, *rendered.action);
        rendered_.push_back(std::move(rendered));
    }
}

void QtMenuRendering::update(const MenuItem& item, QAction& action) {
    if (item.isSeparatorItem()) {
        return;
    }
    action.setText(actionText(item.title()));
    // Qt menus have no mixed mark: a mixed state shows as a check.
    const bool marked = item.state() != MenuItemState::Off;
    action.setCheckable(marked);
    action.setChecked(marked);
    action.setEnabled(item.hasAction() || item.submenu() != nullptr);
}

} // namespace velquin
