#include "backends/linux/wayland/ShellExtensionBindingOffer.h"

#include <utility>

namespace velquin {

ShellExtensionBindingOffer::ShellExtensionBindingOffer(DesktopBindings& keys, QDBusConnection bus,
                                                       ShellExtensionPlaces places, Log& log,
                                                       UserNotifications& notifications)
    : keys_(keys)
    , bus_(std::move(bus))
    , places_(std::move(places))
    , log_(log)
    , notifications_(notifications) {
    if (extensionToOffer()) {
        log_.write("GNOME Shell runs without Velquin's extension: the text is found at the "
                   "keyboard focus; \"Find Text Under the Pointer...\" in Velquin's menu installs "
                   "it");
    }
}

bool ShellExtensionBindingOffer::extensionToOffer() const {
    return !installed_ && shellExtensionStepNow(bus_) == ShellExtensionStep::install;
}

std::optional<DesktopBindingOffer> ShellExtensionBindingOffer::offer() {
    if (!extensionToOffer()) {
        return keys_.offer();
    }
    return DesktopBindingOffer{
        u"Find Text Under the Pointer...",
        u"GNOME Shell tells other programs neither where the pointer is nor where windows lie, so "
        u"Velquin translates the text at the keyboard focus. Its small GNOME Shell extension "
        u"tells Velquin both, and nothing else. Velquin puts it into your extensions folder and "
        u"turns it on; it starts at your next login.",
        u"Install Extension"};
}

std::u16string ShellExtensionBindingOffer::addBindings() {
    if (!extensionToOffer()) {
        return keys_.addBindings();
    }
    switch (offerShellExtension(bus_, places_, log_, notifications_)) {
    case ShellExtensionOutcome::running:
        return u"Velquin's extension already runs.";
    case ShellExtensionOutcome::waitsForLogin:
        installed_ = true;
        return u"The extension is installed and turned on. Log out and log in again to start it.";
    case ShellExtensionOutcome::off:
        return u"The extension is turned off: turn on \u201cVelquin windows\u201d in Extensions.";
    case ShellExtensionOutcome::cannot:
        break;
    }
    return u"The extension could not be installed; Velquin's log says why.";
}

} // namespace velquin
