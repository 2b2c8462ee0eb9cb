#pragma once

#include <string_view>

namespace velquin {

// Adds `uuid` to GNOME Shell's enabled extensions and takes it off the disabled ones, as
// `gnome-extensions enable` does, which refuses an extension the running shell has not loaded.
// A running shell that knows the extension starts it at once; otherwise at its next start. False
// when GNOME Shell's settings are not installed.
bool enableShellExtension(std::string_view uuid);

} // namespace velquin
