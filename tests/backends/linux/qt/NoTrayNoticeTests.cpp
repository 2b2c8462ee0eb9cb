#include "backends/linux/qt/NoTrayNotice.h"

#include <QString>
#include <gtest/gtest.h>

namespace velquin {
namespace {

// The fix named is the first desktop of the list that has one; the way to the menu meanwhile is
// named whatever the desktop.
TEST(NoTrayNotice, NamesTheFixOfTheDesktopAndTheWayToTheMenuMeanwhile) {
    struct Case {
        const char* currentDesktops;
        const char* fix;
    };
    const Case cases[] = {
        {"GNOME", "install the package gnome-shell-extension-appindicator"},
        {"ubuntu:GNOME", "gnome-shell-extension-appindicator"},
        {"gnome", "gnome-shell-extension-appindicator"},
        {"Budgie:GNOME", "On Budgie, add the System Tray applet"},
        {"XFCE", "On Xfce, add the Status Tray Plugin"},
        {"KDE", "On KDE Plasma, add the System Tray widget"},
        {"LXQt", "On LXQt, add the Status Notifier widget"},
        {"X-Cinnamon", "On Cinnamon"},
        {"MATE", "On MATE, add the Notification Area"},
        {"LXDE", "On LXDE"},
        {"", "a system tray or a status notifier area"},
        {"Hyprland", "a system tray or a status notifier area"},
        {"::", "a system tray or a status notifier area"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currentDesktops);
        const auto notice = noTrayNotice(c.currentDesktops);
        const auto message = QString::fromStdU16String(notice.message);
        EXPECT_EQ(notice.title, u"Velquin runs without its icon");
        EXPECT_TRUE(message.startsWith("This desktop has no tray for Velquin's status icon. "))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.fix))) << message.toStdString();
        EXPECT_TRUE(message.contains("velquin --preferences")) << message.toStdString();
        EXPECT_TRUE(message.contains("with Preferences when you right-click Velquin"))
            << message.toStdString();
    }
    EXPECT_FALSE(QString::fromStdU16String(noTrayNotice("XFCE").message).contains("GNOME"));
}

} // namespace
} // namespace velquin
