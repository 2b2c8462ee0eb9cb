#include "backends/linux/x11/X11DisplayCheck.h"

#include "backends/linux/x11/XcbConnection.h"

namespace velquin {

std::optional<std::string> x11DisplayProblem(const char* displayName) {
    if (displayName == nullptr || *displayName == '\0') {
        return "DISPLAY is not set";
    }
    if (XcbConnection(displayName).get() == nullptr) {
        return "cannot open display " + std::string(displayName);
    }
    return std::nullopt;
}

} // namespace velquin
