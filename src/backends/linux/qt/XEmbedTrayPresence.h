#pragma once

namespace velquin {

// Whether a tray of the XEmbed kind hosts icons on this application's X screen now: some client
// owns the screen's tray selection. False off X11.
bool xembedTrayIsPresent();

} // namespace velquin
