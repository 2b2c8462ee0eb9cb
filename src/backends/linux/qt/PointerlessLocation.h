#pragma once

#include "platform/ports/Log.h"
#include "platform/ports/PointerLocation.h"

#include <QRect>
#include <functional>
#include <optional>
#include <string>

namespace velquin {

// Logged the first time a GNOME session without Velquin's extension shows a translation.
inline constexpr char gnomeWithoutExtensionNotice[] =
    "GNOME Shell does not tell Velquin where the pointer is, so translations show at the text "
    "cursor. Velquin's GNOME Shell extension tells it: turn it on in the Extensions application "
    "and log in again.";

// The mouse location, where the session tells no one where the pointer is: the point the
// translation popover hangs below, near the caret, else at a fixed place (see
// pointerlessPopoverPoint), asked of `sources` anew each time. The first time, `notice` is
// logged: what the user can do about it. Main thread.
class PointerlessLocation final : public PointerLocation {
public:
    // Both in Qt's global coordinates, which are the compositor's under XWayland; empty when not
    // known now.
    struct Sources {
        std::function<std::optional<QRect>()> caret;
        std::function<std::optional<QRect>()> focusedWindow;
    };

    PointerlessLocation(Sources sources, Log& log, std::string notice)
        : sources_(std::move(sources))
        , log_(log)
        , notice_(std::move(notice)) {}

    Point mouseLocation() const override;

private:
    Sources sources_;
    Log& log_;
    std::string notice_;
    mutable bool noticeLogged_ = false;
};

} // namespace velquin
