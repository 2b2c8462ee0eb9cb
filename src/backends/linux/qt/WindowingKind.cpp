#include "backends/linux/qt/WindowingKind.h"

namespace velquin {

WindowingKind windowingKindOf(bool waylandSession, std::string_view qtPlatformName) {
    if (qtPlatformName.starts_with("wayland")) {
        return WindowingKind::wayland;
    }
    return waylandSession ? WindowingKind::xwayland : WindowingKind::x11;
}

} // namespace velquin
