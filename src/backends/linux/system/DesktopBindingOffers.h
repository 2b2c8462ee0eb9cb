#pragma once

#include "platform/ports/DesktopBindings.h"
#include "platform/ports/Log.h"

#include <QDBusConnection>
#include <filesystem>
#include <string_view>

namespace velquin {

// The desktops whose own keys can be bound to Velquin's commands, each in its own way.
enum class BindingDesktop { KDE, GNOME, Sway, Other };

// From XDG_CURRENT_DESKTOP (a colon-separated list) and whether SWAYSOCK is set.
BindingDesktop bindingDesktopFrom(std::string_view currentDesktops, bool swaySocket);

// The lines a sway configuration needs; sway lets no client add them.
std::u16string swayBindingLines();

// What a Wayland session's desktop lets Velquin bind: on KDE, KWin's modifier-only shortcut for a
// bare Control tap, which calls Velquin's translate method (kwinrc, then KWin reconfigures); on
// GNOME, two custom keybindings running `velquin --translate` and `velquin --typing-panel`
// (gsettings, added to the user's list, never in the place of one); on sway the lines to add.
// Programs are run with argument lists, nothing through a shell. Main thread.
class DesktopBindingOffers final : public DesktopBindings {
public:
    // `kwinrc`: the file KWin reads its configuration from; empty when no configuration folder
    // is known, and KWin is offered nothing.
    DesktopBindingOffers(BindingDesktop desktop, Log& log, QDBusConnection sessionBus,
                         std::filesystem::path kwinrc);

    std::optional<DesktopBindingOffer> offer() override;
    std::u16string addBindings() override;

private:
    std::optional<DesktopBindingOffer> kdeOffer();
    std::optional<DesktopBindingOffer> gnomeOffer();
    std::u16string addToKWin();
    std::u16string addToGnome();

    BindingDesktop desktop_;
    Log& log_;
    QDBusConnection bus_;
    std::filesystem::path kwinrc_;
};

} // namespace velquin
