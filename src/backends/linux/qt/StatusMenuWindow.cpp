#include "backends/linux/qt/StatusMenuWindow.h"

#include "backends/linux/qt/QtApplication.h"

#include <QVBoxLayout>
#include <algorithm>

namespace velquin {
namespace {

constexpr int windowWidth = 440;

} // namespace

StatusMenuWindow::StatusMenuWindow(std::function<std::shared_ptr<Menu>()> currentMenu)
    : currentMenu_(std::move(currentMenu))
    , noticeTitle_(new QLabel(&window_))
    , noticeMessage_(new QLabel(&window_))
    , menuButton_(new QPushButton(QStringLiteral("Velquin Menu"), &window_)) {
    window_.setWindowTitle(QStringLiteral("Velquin"));
    // Told apart by its role from Velquin's other windows, which share its title.
    window_.setWindowRole(QStringLiteral("velquin-menu"));
    // Keyboard Preferences, chosen from it, must come up in front of it.
    window_.setProperty(leftBehindOnActivationProperty, true);
    window_.setMinimumWidth(windowWidth);
    window_.resize(windowWidth, window_.height());
    QFont titleFont = noticeTitle_->font();
    titleFont.setBold(true);
    noticeTitle_->setFont(titleFont);
    for (QLabel* label : {noticeTitle_, noticeMessage_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // The command it names can be copied from it.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->hide();
    }
    menuButton_->setMenu(&menu_);
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(noticeTitle_);
    layout->addWidget(noticeMessage_);
    layout->addWidget(menuButton_);
    // Read again whether the model is another one or the same one changed.
    QObject::connect(&menu_, &QMenu::aboutToShow, &menu_,
                     [this] { rendering_.setModel(currentMenu_()); });
}

void StatusMenuWindow::setNotice(const UserNotification& notice) {
    noticeTitle_->setText(QString::fromStdU16String(notice.title));
    noticeMessage_->setText(QString::fromStdU16String(notice.message));
    noticeTitle_->show();
    noticeMessage_->show();
    fitHeight();
}

void StatusMenuWindow::clearNotice() {
    noticeTitle_->clear();
    noticeMessage_->clear();
    noticeTitle_->hide();
    noticeMessage_->hide();
    fitHeight();
}

void StatusMenuWindow::show() {
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void StatusMenuWindow::fitHeight() {
    // Wrapped text has no height of its own until it is given a width.
    const int width = std::max(window_.width(), windowWidth);
    window_.resize(width, window_.heightForWidth(width));
}

QString StatusMenuWindow::noticeText() const {
    if (noticeTitle_->isHidden()) {
        return {};
    }
    return noticeTitle_->text() + '\n' + noticeMessage_->text();
}

} // namespace velquin
