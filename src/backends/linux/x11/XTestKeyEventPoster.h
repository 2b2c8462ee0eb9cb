#pragma once

#include "backends/linux/x11/XcbConnection.h"
#include "platform/ports/KeyEventPoster.h"
#include "platform/ports/Log.h"

#include <memory>
#include <string>

namespace velquin {

// Types key events into another process through XTest. The event goes to the keyboard focus, so
// the process's front window is given the focus first when it has not; when the focus cannot be
// put there, nothing is typed. Command stands for
// Control, which Linux applications take for their Copy and Paste keys. Each key is pressed and
// released: a key left down in the server would repeat and stay held for every application.
// Modifiers held on the keyboard are released around the key and pressed again afterwards, as
// applications ignore the key otherwise. The keys are marked as Velquin's own (PostedKeysMarker.h),
// so that its gesture never takes them for the user's. On an X connection of its own.
class XTestKeyEventPoster final : public KeyEventPoster {
public:
    // Empty, with a log line, when the display cannot be reached or lacks XTest. `displayName`
    // empty: the one $DISPLAY names.
    static std::unique_ptr<XTestKeyEventPoster> open(Log& log, const std::string& displayName);
    XTestKeyEventPoster(const XTestKeyEventPoster&) = delete;
    XTestKeyEventPoster& operator=(const XTestKeyEventPoster&) = delete;

    bool postToPid(int pid, const KeyEvent& event) override;

private:
    XTestKeyEventPoster(Log& log, std::unique_ptr<XcbConnection> x11)
        : log_(log)
        , x11_(std::move(x11)) {}

    // Whether the focus is in a window of `pid` afterwards.
    bool focusFrontWindowOf(int pid);

    Log& log_;
    std::unique_ptr<XcbConnection> x11_;
};

} // namespace velquin
