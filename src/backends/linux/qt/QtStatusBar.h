#pragma once

#include "backends/linux/qt/QtMenuRendering.h"
#include "backends/linux/qt/QtNamedImages.h"
#include "backends/linux/qt/StatusMenuWindow.h"
#include "backends/linux/qt/TrayAbsenceNotice.h"
#include "backends/linux/qt/TrayHostWatch.h"
#include "platform/ports/Log.h"
#include "platform/ports/StatusBar.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <memory>

namespace velquin {

// A status item as a tray icon (StatusNotifierItem or XEmbed, whichever the desktop hosts).
// A click opens the menu, as does the host's own context-menu gesture. Trays draw no text and
// size icons themselves: the title becomes the tooltip and the length is not used. The icon is
// made once a tray host is there, with the menu, tooltip and image set until then.
class QtStatusItem final : public StatusItem {
public:
    // `onTrayFound` runs when a tray host appears after the item was made.
    QtStatusItem(const QtNamedImages& images, std::function<void()> onTrayFound);

    void setTitle(const std::u16string& title) override;
    void setImage(const std::optional<Image>& image) override;
    void setAlternateImage(const std::optional<Image>& image) override;
    void setHighlightMode(bool highlightMode) override { highlightMode_ = highlightMode; }
    void setLength(double) override {}
    void setMenu(std::shared_ptr<Menu> menu) override;

    // What the tray shows, for tests: no icon while no tray host has been seen.
    QSystemTrayIcon* trayIcon() { return tray_.get(); }
    const QIcon& image() const { return image_; }
    QMenu& menu() { return menu_; }
    // The menu model shown.
    const std::shared_ptr<Menu>& menuModel() const { return rendering_.model(); }

private:
    void makeTrayIcon();
    void showIcon(bool highlighted);
    // The model may have been changed by an action or since the last look: read it again once
    // control is back in the event loop (the change may come from one of the menu's actions).
    void refreshSoon();

    const QtNamedImages& images_;
    QMenu menu_;
    QtMenuRendering rendering_{menu_};
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::function<void()> onTrayFound_;
    TrayHostWatch hostWatch_{[this] {
        makeTrayIcon();
        onTrayFound_();
    }};
    QString toolTip_;
    QIcon image_;
    QIcon alternateImage_;
    bool highlightMode_ = false;
    bool refreshPending_ = false;
};

// The status bar of a desktop whose tray may be missing: the user is told so as `telling`
// says, and the menu can also open from a window of its own.
class QtStatusBar final : public StatusBar {
public:
    QtStatusBar(const QtNamedImages& images, Log& log, NoTrayTelling telling);

    // Made even when no tray is hosted now (logged, and the user told), so the menu model is
    // kept for a tray that starts later.
    std::shared_ptr<StatusItem> statusItemWithLength(double length) override;
    // Shows the status item's menu in its window, with the no-tray notice while there is no
    // tray; asked before the item is made, once it is.
    void showMenuWindow();

    StatusMenuWindow& menuWindow() { return menuWindow_; }

private:
    const QtNamedImages& images_;
    Log& log_;
    std::weak_ptr<QtStatusItem> item_;
    StatusMenuWindow menuWindow_;
    TrayAbsenceNotice absenceNotice_;
    bool menuWindowAsked_ = false;
};

} // namespace velquin
