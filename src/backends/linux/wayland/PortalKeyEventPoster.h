#pragma once

#include "backends/linux/wayland/FocusedProcess.h"
#include "backends/linux/wayland/RemoteDesktopKeyboard.h"
#include "platform/ports/KeyEventPoster.h"
#include "platform/ports/Log.h"

#include <memory>

namespace velquin {

// Types key events through the RemoteDesktop portal's keyboard (KDE, GNOME) into the window
// that has the keyboard focus. A session not started yet is started by the first key, which is
// not typed (on GNOME the user is asked then). Nothing is typed before the session is ready, nor
// when the focus is known to be in another process's window. The modifiers' presses, the key's
// press and release and the modifiers' releases go one after the other, each once the portal
// has taken the one before (about a millisecond each), and the releases go whatever became of
// the presses: no key stays held. Main thread.
class PortalKeyEventPoster final : public KeyEventPoster {
public:
    PortalKeyEventPoster(Log& log, std::unique_ptr<RemoteDesktopKeyboard> keyboard,
                         FocusedProcess focused);

    bool postToPid(int pid, const KeyEvent& event) override;

private:
    Log& log_;
    std::unique_ptr<RemoteDesktopKeyboard> keyboard_;
    FocusedProcess focused_;
};

} // namespace velquin
