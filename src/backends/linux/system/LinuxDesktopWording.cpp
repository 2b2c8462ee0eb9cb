#include "backends/linux/system/LinuxDesktopWording.h"

namespace velquin {
namespace {

// Where the desktop binds a key to a command of Velquin's.
std::u16string keyboardSettingsOf(Compositor compositor) {
    switch (compositor) {
    case Compositor::gnomeShell:
        return u"GNOME's Settings \u203a Keyboard \u203a Custom Shortcuts";
    case Compositor::kwin:
        return u"KDE's System Settings \u203a Shortcuts";
    case Compositor::sway:
        return u"a bindsym line of sway's configuration";
    case Compositor::other:
    case Compositor::none:
        break;
    }
    return u"your desktop's keyboard settings";
}

} // namespace

LinuxDesktopWording::LinuxDesktopWording(LinuxSession session)
    : session_(std::move(session)) {}

std::u16string LinuxDesktopWording::optionKeyName() const {
    return u"Alt";
}

std::u16string LinuxDesktopWording::optionKeySymbol() const {
    return u"";
}

std::u16string LinuxDesktopWording::startAtLoginItemTitle() const {
    return u"Start Velquin at login";
}

std::u16string LinuxDesktopWording::accessibilityAccessDirections() const {
    std::u16string text =
        u"To do so, the accessibility bus of your desktop session has to be on.\n\nThis can be "
        u"done by turning on assistive technologies for your desktop session: agree below and "
        u"Velquin asks the session to turn them on, or turn them on "
        u"in your desktop's accessibility settings.";
    if (!session_.isWayland()) {
        return text;
    }
    text += u"\n\nIn this Wayland session Velquin hears Control and Alt through the "
            u"accessibility bus, from GTK 3 and Qt applications";
    text += session_.hasX11() ? u" and from X11 applications. " : u". ";
    text += u"GTK 4 applications (GNOME Text Editor, for one) send it no keys: for them, bind "
            u"the command velquin --translate to a key in " +
            keyboardSettingsOf(session_.compositor) + u".";
    return text;
}

std::u16string LinuxDesktopWording::keyMonitorFailureAdvice() const {
    if (session_.isWayland()) {
        return u"Please check that your session's accessibility bus runs (Debian's package "
               u"at-spi2-core); Velquin's log says what failed.";
    }
    return u"Please check that Velquin runs in an X11 session whose X server offers the XInput "
           u"2.2 extension; Velquin's log says what failed.";
}

} // namespace velquin
