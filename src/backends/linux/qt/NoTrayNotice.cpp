#include "backends/linux/qt/NoTrayNotice.h"

#include <QString>
#include <QStringList>

namespace velquin {
namespace {

struct DesktopTrayFix {
    const char* desktop;
    const char16_t* fix;
};

// Where a desktop names more than one, the first known one decides: "Budgie:GNOME" is Budgie.
const DesktopTrayFix trayFixes[] = {
    {"Budgie", u"On Budgie, add the System Tray applet to a panel."},
    {"X-Cinnamon", u"On Cinnamon, add the System Tray applet to a panel."},
    {"GNOME", u"On GNOME, install the package gnome-shell-extension-appindicator, log out and "
              u"back in, and turn on \u201cAppIndicator and KStatusNotifierItem Support\u201d in "
              u"the Extensions app."},
    {"KDE", u"On KDE Plasma, add the System Tray widget to a panel."},
    {"LXDE", u"On LXDE, add the System Tray to the panel."},
    {"LXQt", u"On LXQt, add the Status Notifier widget to the panel."},
    {"MATE", u"On MATE, add the Notification Area to a panel."},
    {"XFCE", u"On Xfce, add the Status Tray Plugin to a panel (Panel Preferences, Items)."},
};

constexpr char16_t unknownDesktopFix[] =
    u"Start a panel with a system tray or a status notifier area, as your desktop offers one.";

std::u16string trayFix(std::string_view currentDesktops) {
    const auto desktops =
        QString::fromUtf8(currentDesktops.data(), static_cast<qsizetype>(currentDesktops.size()))
            .split(u':', Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        for (const auto& entry : trayFixes) {
            if (desktop.compare(QLatin1String(entry.desktop), Qt::CaseInsensitive) == 0) {
                return entry.fix;
            }
        }
    }
    return unknownDesktopFix;
}

} // namespace

UserNotification noTrayNotice(std::string_view currentDesktops) {
    return {u"Velquin runs without its icon",
            u"This desktop has no tray for Velquin's status icon. " + trayFix(currentDesktops) +
                u" The icon appears as soon as a tray runs. Until then, Velquin's menu opens with "
                u"the command velquin --preferences, or with Preferences when you right-click "
                u"Velquin among your applications."};
}

} // namespace velquin
