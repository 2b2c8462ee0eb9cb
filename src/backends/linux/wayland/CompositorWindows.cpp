#include "backends/linux/wayland/CompositorWindows.h"

namespace velquin {

std::string_view describe(CompositorFailure failure) {
    switch (failure) {
    case CompositorFailure::unavailable:
        return "not available";
    case CompositorFailure::timedOut:
        return "no answer in time";
    case CompositorFailure::rejected:
        return "answer rejected";
    }
    return "unknown failure";
}

} // namespace velquin
