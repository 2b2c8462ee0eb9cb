#include "backends/linux/wayland/CompositorPointerLocation.h"

#include "backends/linux/qt/ScreenCoordinates.h"

#include <cmath>

namespace velquin {
namespace {

Point qtToSeam(Point point) {
    return seamPoint(
        QPoint(static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))),
        mainScreenGeometry());
}

} // namespace

CompositorPointerLocation::CompositorPointerLocation(CompositorWindows* source,
                                                     const PointerLocation& fallback)
    : CompositorPointerLocation(source, fallback, qtToSeam) {}

CompositorPointerLocation::CompositorPointerLocation(CompositorWindows* source,
                                                     const PointerLocation& fallback, ToSeam toSeam)
    : source_(source)
    , fallback_(fallback)
    , toSeam_(std::move(toSeam)) {}

Point CompositorPointerLocation::mouseLocation() const {
    if (source_ != nullptr && source_->tellsPointer()) {
        const CompositorAnswer answer = source_->scene();
        if (const auto* scene = std::get_if<CompositorScene>(&answer); scene && scene->pointer) {
            return toSeam_(*scene->pointer);
        }
    }
    return fallback_.mouseLocation();
}

} // namespace velquin
