#pragma once

#include "backends/linux/wayland/FocusedProcess.h"
#include "backends/linux/wayland/WaylandClientConnection.h"
#include "backends/linux/wayland/XkbKeymap.h"
#include "platform/ports/KeyEventPoster.h"
#include "platform/ports/Log.h"

#include <memory>

struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

namespace velquin {

// Types key events through the compositor's virtual keyboard (wlroots compositors: sway) into
// the window that has the keyboard focus, in a US keymap of its own that the compositor passes
// on to that window with the keys. Nothing is typed when the focus is known to be in another
// process's window. Each key is pressed and released, and the modifiers set and cleared, in one
// write to the compositor: no key stays held, even if this process ends right after. On a
// Wayland connection of its own, as a compositor that refuses a virtual keyboard ends the
// connection. Main thread.
class VirtualKeyboardPoster final : public KeyEventPoster {
public:
    // Empty, with a log line, when the compositor has no virtual keyboard or refuses one.
    static std::unique_ptr<VirtualKeyboardPoster>
    open(Log& log, std::unique_ptr<WaylandClientConnection> connection, FocusedProcess focused);
    ~VirtualKeyboardPoster() override;
    VirtualKeyboardPoster(const VirtualKeyboardPoster&) = delete;
    VirtualKeyboardPoster& operator=(const VirtualKeyboardPoster&) = delete;

    bool postToPid(int pid, const KeyEvent& event) override;

private:
    VirtualKeyboardPoster(Log& log, std::unique_ptr<WaylandClientConnection> connection,
                          FocusedProcess focused, std::unique_ptr<XkbKeymap> keymap);

    Log& log_;
    std::unique_ptr<WaylandClientConnection> connection_;
    FocusedProcess focused_;
    std::unique_ptr<XkbKeymap> keymap_;
    zwp_virtual_keyboard_manager_v1* manager_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
};

} // namespace velquin
