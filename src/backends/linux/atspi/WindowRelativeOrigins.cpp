#include "backends/linux/atspi/WindowRelativeOrigins.h"

#include "backends/linux/atspi/AtspiBusName.h"

#include <map>
#include <string>

namespace velquin {
namespace {

// By the application's name on the bus; an application that leaves takes its name along, and
// a few stale entries cost nothing.
std::map<std::string, Point, std::less<>>& shifts() {
    static std::map<std::string, Point, std::less<>> byApplication;
    return byApplication;
}

} // namespace

void rememberWindowShift(AtspiAccessible* window, Point shift) {
    if (const char* busName = busNameOf(window)) {
        shifts()[busName] = shift;
    }
}

std::optional<Point> rememberedWindowShift(AtspiAccessible* accessible) {
    const char* busName = busNameOf(accessible);
    const auto found = busName != nullptr ? shifts().find(busName) : shifts().end();
    return found != shifts().end() ? std::optional<Point>(found->second) : std::nullopt;
}

} // namespace velquin
