#pragma once

#include "backends/linux/qt/QtMenuRendering.h"
#include "platform/ports/Menu.h"
#include "platform/ports/UserNotifications.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

namespace velquin {

// A small window that opens the status item's menu from a button, for a desktop where the menu
// has no tray to open from, or for the user who asks for it (velquin --preferences). A notice
// above the button may say why there is no tray icon and what to do. Main thread.
class StatusMenuWindow {
public:
    // `currentMenu` gives the status item's menu as it is now (trust changes swap it): it is read
    // again each time the menu opens.
    explicit StatusMenuWindow(std::function<std::shared_ptr<Menu>()> currentMenu);
    StatusMenuWindow(const StatusMenuWindow&) = delete;
    StatusMenuWindow& operator=(const StatusMenuWindow&) = delete;

    void setNotice(const UserNotification& notice);
    void clearNotice();
    // Shows the window in front, or brings it there.
    void show();

    // What the window shows, for tests.
    QWidget& window() { return window_; }
    QMenu& menu() { return menu_; }
    QPushButton& menuButton() { return *menuButton_; }
    QString noticeText() const;

private:
    void fitHeight();

    std::function<std::shared_ptr<Menu>()> currentMenu_;
    QMenu menu_;
    QtMenuRendering rendering_{menu_};
    // Its labels and button are its children.
    QWidget window_;
    QLabel* noticeTitle_;
    QLabel* noticeMessage_;
    QPushButton* menuButton_;
};

} // namespace velquin
