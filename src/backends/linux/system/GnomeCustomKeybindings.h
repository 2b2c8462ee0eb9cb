#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquin {

// GNOME's custom keybindings: `org.gnome.settings-daemon.plugins.media-keys
// custom-keybindings` lists the paths of the bindings, each a relocatable
// `org.gnome.settings-daemon.plugins.media-keys.custom-keybinding` with a name, a command and
// an accelerator.
inline constexpr char gnomeMediaKeysSchema[] = "org.gnome.settings-daemon.plugins.media-keys";
inline constexpr char gnomeCustomKeybindingSchema[] =
    "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";

struct GnomeCustomKeybinding {
    // Velquin's own folder under the list's usual one, so no binding of the user's is reused.
    std::string path;
    std::string name;
    std::string command;
    std::string binding;
};

// The two Velquin offers: the translation on Super+T, the typing panel on Ctrl+Alt+Space
// (GNOME keeps Alt+Space for the window menu).
std::vector<GnomeCustomKeybinding> velquinGnomeKeybindings();

// The list (as `gsettings get` prints it, a GVariant text of type `as`) with `paths` added at
// its end where missing; every path already there is kept, in its order. No value when the
// text is no such list.
std::optional<std::string> customKeybindingsWith(std::string_view listText,
                                                 const std::vector<std::string>& paths);

// Whether every one of `paths` is in the list already; false for a text that is no list.
bool customKeybindingsHold(std::string_view listText, const std::vector<std::string>& paths);

// `value` as a GVariant string text, for `gsettings set`: quoted, with quotes and backslashes
// escaped.
std::string gvariantStringText(std::string_view value);

} // namespace velquin
