#include "backends/linux/qt/QtStatusBar.h"

#include <QCursor>
#include <QTimer>

namespace velquin {

QtStatusItem::QtStatusItem(const QtNamedImages& images, std::function<void()> onTrayFound)
    : images_(images)
    , onTrayFound_(std::move(onTrayFound)) {
    rendering_.setAfterAction([this] { refreshSoon(); });
    QObject::connect(&menu_, &QMenu::aboutToShow, &menu_, [this] {
        rendering_.refresh();
        showIcon(highlightMode_);
    });
    QObject::connect(&menu_, &QMenu::aboutToHide, &menu_, [this] { showIcon(false); });
    if (hostWatch_.found()) {
        makeTrayIcon();
    }
}

void QtStatusItem::makeTrayIcon() {
    tray_ = std::make_unique<QSystemTrayIcon>();
    tray_->setContextMenu(&menu_);
    tray_->setToolTip(toolTip_);
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated, &menu_,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) {
                             menu_.popup(QCursor::pos());
                         }
                     });
    if (!image_.isNull()) {
        showIcon(false);
    }
}

void QtStatusItem::setTitle(const std::u16string& title) {
    toolTip_ = QString::fromStdU16String(title);
    if (tray_) {
        tray_->setToolTip(toolTip_);
    }
}

void QtStatusItem::setImage(const std::optional<Image>& image) {
    image_ = image ? images_.icon(*image) : QIcon();
    showIcon(false);
}

void QtStatusItem::setAlternateImage(const std::optional<Image>& image) {
    alternateImage_ = image ? images_.icon(*image) : QIcon();
}

void QtStatusItem::setMenu(std::shared_ptr<Menu> menu) {
    if (menu != rendering_.model()) {
        // Swapping menus from one of the menu's own actions must not delete that action now.
        QTimer::singleShot(0, &menu_,
                           [this, menu = std::move(menu)] { rendering_.setModel(menu); });
        return;
    }
    // Set again unchanged, as every trust check does: nothing to read, nothing to wake for.
    if (!rendering_.isCurrent()) {
        refreshSoon();
    }
}

void QtStatusItem::showIcon(bool highlighted) {
    if (!tray_) {
        return;
    }
    tray_->setIcon(highlighted && !alternateImage_.isNull() ? alternateImage_ : image_);
    // Shown once it has its image, which a tray needs.
    tray_->show();
}

void QtStatusItem::refreshSoon() {
    if (refreshPending_) {
        return;
    }
    refreshPending_ = true;
    QTimer::singleShot(0, &menu_, [this] {
        refreshPending_ = false;
        rendering_.refresh();
    });
}

QtStatusBar::QtStatusBar(const QtNamedImages& images, Log& log, NoTrayTelling telling)
    : images_(images)
    , log_(log)
    , menuWindow_([this] {
        const auto item = item_.lock();
        return item ? item->menuModel() : nullptr;
    })
    , absenceNotice_(std::move(telling), menuWindow_) {}

std::shared_ptr<StatusItem> QtStatusBar::statusItemWithLength(double) {
    auto item = std::make_shared<QtStatusItem>(images_, [this] { absenceNotice_.trayFound(); });
    if (!item->trayIcon()) {
        log_.write("No system tray is available: the status item cannot show until one starts");
        absenceNotice_.trayMissing();
    }
    item_ = item;
    if (menuWindowAsked_) {
        menuWindowAsked_ = false;
        showMenuWindow();
    }
    return item;
}

void QtStatusBar::showMenuWindow() {
    const auto item = item_.lock();
    if (!item) {
        menuWindowAsked_ = true;
        return;
    }
    if (item->trayIcon()) {
        menuWindow_.clearNotice();
    } else {
        menuWindow_.setNotice(absenceNotice_.notice());
    }
    menuWindow_.show();
}

} // namespace velquin
