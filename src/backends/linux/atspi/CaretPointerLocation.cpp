#include "backends/linux/atspi/CaretPointerLocation.h"

#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiCaret.h"
#include "backends/linux/atspi/AtspiFocusedElement.h"
#include "backends/linux/atspi/AtspiSessionFocus.h"
#include "backends/linux/atspi/NativeWindowHitTest.h"
#include "backends/linux/qt/PointerlessPopoverPoint.h"
#include "backends/linux/qt/ScreenAreas.h"
#include "backends/linux/qt/ScreenCoordinates.h"

#include <cmath>

namespace velquin {
namespace {

// The compositor's (or X's) coordinates, which are Qt's under XWayland, as Qt counts them.
QRect qtRect(const Rect& rect) {
    const auto screens = scaledScreens();
    const Point topLeft = qtGlobalPoint(rect.origin, screens);
    const Point bottomRight =
        qtGlobalPoint({rect.origin.x + rect.size.width, rect.origin.y + rect.size.height}, screens);
    return QRect(
        QPoint(static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y))),
        QPoint(static_cast<int>(std::lround(bottomRight.x)) - 1,
               static_cast<int>(std::lround(bottomRight.y)) - 1));
}

struct FocusedPlaces {
    std::optional<Rect> caret;
    std::optional<Rect> window;
    // X's pointer, where it lies in the focused X client's window in front: X follows the
    // pointer over its own clients' windows, and only there.
    std::optional<Point> pointer;
};

FocusedPlaces focusedPlaces(const AtspiWindowSources& sources, int ownPid) {
    const auto scene = compositorScene(sources);
    const auto* active = scene ? activeWindowIn(*scene, ownPid) : nullptr;
    FocusedPlaces places;
    if (active != nullptr) {
        places.window = active->frame;
    }
    if (const auto pointer = xPointer(*sources.x11);
        pointer && focusedXClientHolds(sources, scene, ownPid, *pointer)) {
        places.pointer = pointer;
        return places;
    }
    auto focus = sessionKeyboardFocus(sources, scene, ownPid);
    const auto focused = focus.application ? focusedOrLastFocusedElementOf(focus.application.get())
                                           : AccessibleRef();
    if (!focused) {
        return places;
    }
    if (active == nullptr || active->xwayland) {
        // Only X places its clients' carets on the screen itself.
        if (sources.x11->get() != nullptr) {
            places.caret = caretExtentsOf(focused.get(), ATSPI_COORD_TYPE_SCREEN);
        }
        return places;
    }
    const TreeWalk walk(focus.application.get());
    const auto window = nativeWindowOf(walk, focus.application.get(), *active);
    const auto caret =
        window ? caretExtentsOf(focused.get(), ATSPI_COORD_TYPE_WINDOW) : std::nullopt;
    if (caret) {
        const auto& units = window->units;
        places.caret = Rect{
            {units.deviceOrigin.x + caret->origin.x * units.scale,
             units.deviceOrigin.y + caret->origin.y * units.scale},
            {std::max(1.0, caret->size.width * units.scale), caret->size.height * units.scale}};
    }
    return places;
}

} // namespace

CaretPointerLocation::CaretPointerLocation(AtspiWindowSources sources, int ownPid)
    : sources_(std::move(sources))
    , ownPid_(ownPid) {}

Point CaretPointerLocation::mouseLocation() const {
    const auto places = joinAccessibilityBus() ? focusedPlaces(sources_, ownPid_) : FocusedPlaces{};
    if (places.pointer) {
        const Point global = qtGlobalPoint(*places.pointer, scaledScreens());
        return seamPoint(
            {static_cast<int>(std::lround(global.x)), static_cast<int>(std::lround(global.y))},
            mainScreenGeometry());
    }
    const auto toQt = [](const std::optional<Rect>& rect) {
        return rect ? std::optional<QRect>(qtRect(*rect)) : std::nullopt;
    };
    return seamPoint(
        pointerlessPopoverPoint(toQt(places.caret), toQt(places.window), screenAreas()),
        mainScreenGeometry());
}

} // namespace velquin
