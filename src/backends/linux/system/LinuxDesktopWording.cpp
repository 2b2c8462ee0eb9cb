#include "backends/linux/system/LinuxDesktopWording.h"

namespace velquin {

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
    return u"To do so, the accessibility bus of your desktop session has to be on.\n\nThis can be "
           u"done by turning on assistive technologies for your desktop session: agree below and "
           u"Velquin asks the session to turn them on, or turn them on "
           u"in your desktop's accessibility settings. Velquin needs an X11 session; it cannot "
           u"work on Wayland.";
}

std::u16string LinuxDesktopWording::keyMonitorFailureAdvice() const {
    return u"Please check that Velquin runs in an X11 session whose X server offers the XInput "
           u"2.2 extension; Velquin's log says what failed.";
}

} // namespace velquin
