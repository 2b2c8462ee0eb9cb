#include "backends/linux/atspi/AtspiSystemWideElement.h"

#include "backends/linux/atspi/AtspiApplicationUnits.h"
#include "backends/linux/atspi/AtspiElement.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiHitTest.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/linux/atspi/ChromiumPages.h"
#include "backends/linux/qt/AccessibilityCoordinates.h"
#include "backends/linux/x11/X11WindowElement.h"
#include "backends/linux/x11/X11WindowStack.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velquin {
namespace {

bool capturesCounted() {
    const char* wanted = std::getenv("VELQUIN_CAPTURE_STATS");
    return wanted != nullptr && std::string_view(wanted) == "1";
}

} // namespace

AtspiSystemWideElement::AtspiSystemWideElement(std::shared_ptr<const XcbConnection> x11, int ownPid,
                                               bool connected)
    : x11_(std::move(x11))
    , ownPid_(ownPid)
    , connected_(connected)
    , requestsBefore_(capturesCounted() ? std::optional<std::uint64_t>(requestCount())
                                        : std::nullopt) {}

AtspiSystemWideElement::~AtspiSystemWideElement() {
    if (requestsBefore_) {
        const std::chrono::duration<double, std::milli> held =
            std::chrono::steady_clock::now() - created_;
        std::fprintf(stderr, "capture stats: %llu accessibility requests, %.2f ms\n",
                     static_cast<unsigned long long>(requestCount() - *requestsBefore_),
                     held.count());
        std::fflush(stderr);
    }
}

std::optional<std::vector<std::string>> AtspiSystemWideElement::copyAttributeNames() const {
    if (!connected_) {
        return std::nullopt;
    }
    return std::vector<std::string>{AXAttribute::focusedApplication};
}

std::optional<AXValue>
AtspiSystemWideElement::copyAttributeValue(std::string_view attribute) const {
    if (!connected_ || attribute != AXAttribute::focusedApplication) {
        return std::nullopt;
    }
    auto focus = keyboardFocus(*x11_, ownPid_);
    if (focus.application) {
        exposeChromiumPages(focus.application.get());
        return AXValue{AtspiElement::handle(std::move(focus.application))};
    }
    // Named as what it is, so that what cannot be done in it is said for the right reason.
    if (focus.clientOffTheBus) {
        return AXValue{X11ClientElement::handle(
            {x11_, focus.clientOffTheBus->window, focus.clientOffTheBus->pid})};
    }
    return std::nullopt;
}

bool AtspiSystemWideElement::isAttributeSettable(std::string_view) const {
    return false;
}

bool AtspiSystemWideElement::setAttributeValue(std::string_view, const AXValue&) const {
    return false;
}

bool AtspiSystemWideElement::performAction(std::string_view) const {
    return false;
}

std::optional<int> AtspiSystemWideElement::processIdentifier() const {
    return std::nullopt;
}

std::optional<AXUIElement> AtspiSystemWideElement::copyElementAtPosition(float x, float y) const {
    if (!connected_) {
        return std::nullopt;
    }
    // The X server and the applications count from the root window's origin.
    const Point point = rootPointOnThisDesktop({x, y});
    for (const auto& window : windowsAtPoint(*x11_, point)) {
        if (window.pid == ownPid_) {
            continue;
        }
        const auto application =
            window.pid != 0 ? applicationOfPid(window.pid, ownPid_) : AccessibleRef();
        if (!application) {
            // Not on the bus (a terminal): the window itself is what lies under the point.
            return X11WindowElement::handle({x11_, window.client, window.pid});
        }
        exposeChromiumPages(application.get());
        // Asked in the units the application reports its positions in.
        const auto units = measureApplicationUnits(application.get(), window.placement, window.pid);
        auto element = elementAtPoint(application.get(), applicationPoint(point, units),
                                      applicationPlacement(window.placement, units));
        if (!element) {
            return std::nullopt;
        }
        return AtspiElement::handle(std::move(element));
    }
    return std::nullopt;
}

std::u16string AtspiSystemWideElement::description() const {
    return u"<AXUIElement System Wide>";
}

} // namespace velquin
