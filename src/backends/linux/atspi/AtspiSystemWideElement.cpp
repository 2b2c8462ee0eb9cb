#include "backends/linux/atspi/AtspiSystemWideElement.h"

#include "backends/linux/atspi/AtspiApplicationUnits.h"
#include "backends/linux/atspi/AtspiElement.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiFocusedElement.h"
#include "backends/linux/atspi/AtspiHitTest.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/linux/atspi/AtspiSessionFocus.h"
#include "backends/linux/atspi/ChromiumPages.h"
#include "backends/linux/atspi/NativeWindowHitTest.h"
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

AtspiSystemWideElement::AtspiSystemWideElement(AtspiWindowSources sources, int ownPid,
                                               bool connected)
    : sources_(std::move(sources))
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
    auto focus = sessionKeyboardFocus(sources_, compositorScene(sources_), ownPid_);
    if (focus.application) {
        exposeChromiumPages(focus.application.get());
        return AXValue{AtspiElement::handle(std::move(focus.application))};
    }
    // Named as what it is, so that what cannot be done in it is said for the right reason.
    if (focus.clientOffTheBus) {
        return AXValue{X11ClientElement::handle(
            {sources_.x11, focus.clientOffTheBus->window, focus.clientOffTheBus->pid})};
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
    // The pointer is not known, so the point is where the pointer location put the caret: what
    // lies there is the focused element, and the character there its caret. Answered here, the
    // capture asks what it asks in any session (selection, else the sentence at the character
    // under the point, else the texts) and never learns which drives it.
    // The X server, the compositor and the applications count from the root window's origin.
    const Point point = rootPointOnThisDesktop({x, y});
    if (sources_.focusForPointer) {
        // Over an X client's window in front X knows the pointer, and what lies under it.
        if (focusedXClientHolds(sources_, compositorScene(sources_), ownPid_, point)) {
            return elementInX11WindowsAt(point);
        }
        return focusedElement();
    }
    if (sources_.compositor == nullptr) {
        return elementInX11WindowsAt(point);
    }
    if (const auto scene = compositorScene(sources_)) {
        return elementInCompositorWindowsAt(*scene, point);
    }
    // Without the compositor's answer (GNOME Shell's extension off) nothing knows what lies
    // under the point, X's windows may lie below native ones, and the point is the caret's.
    return focusedElement();
}

std::optional<AXUIElement> AtspiSystemWideElement::elementInX11WindowsAt(Point point) const {
    for (const auto& window : windowsAtPoint(*sources_.x11, point)) {
        if (window.pid == ownPid_) {
            continue;
        }
        const auto application =
            window.pid != 0 ? applicationOfPid(window.pid, ownPid_) : AccessibleRef();
        if (!application) {
            // Not on the bus (a terminal): the window itself is what lies under the point.
            return X11WindowElement::handle({sources_.x11, window.client, window.pid});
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

std::optional<AXUIElement>
AtspiSystemWideElement::elementInCompositorWindowsAt(const CompositorScene& scene,
                                                     Point point) const {
    for (const auto& window : scene.windows) {
        if (window.pid == ownPid_ || !holds(window.frame, point)) {
            continue;
        }
        // X tells where an X client's window and its contents lie, as in an X11 session.
        if (window.xwayland) {
            return elementInX11WindowsAt(point);
        }
        auto application =
            window.pid != 0 ? applicationOfPid(window.pid, ownPid_) : AccessibleRef();
        if (!application) {
            return std::nullopt;
        }
        exposeChromiumPages(application.get());
        auto element = elementInNativeWindow(application.get(), window, point, window.pid);
        if (!element) {
            return std::nullopt;
        }
        return AtspiElement::handle(std::move(element));
    }
    return std::nullopt;
}

std::optional<AXUIElement> AtspiSystemWideElement::focusedElement() const {
    auto focus = sessionKeyboardFocus(sources_, compositorScene(sources_), ownPid_);
    if (!focus.application) {
        return std::nullopt;
    }
    exposeChromiumPages(focus.application.get());
    auto focused = focusedOrLastFocusedElementOf(focus.application.get());
    if (!focused) {
        return std::nullopt;
    }
    return AtspiElement::handleAtCaret(std::move(focused));
}

std::u16string AtspiSystemWideElement::description() const {
    return u"<AXUIElement System Wide>";
}

} // namespace velquin
