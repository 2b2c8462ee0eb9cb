#include "backends/linux/wayland/FocusedProcess.h"

#include <string>

namespace velquin {

bool keysReachProcess(const FocusedProcess& focused, int pid, Log& log) {
    const auto focusedPid = focused ? focused() : std::nullopt;
    if (focusedPid && *focusedPid != pid) {
        log.write("The keyboard focus is not in a window of process " + std::to_string(pid) +
                  ": key not sent");
        return false;
    }
    return true;
}

} // namespace velquin
