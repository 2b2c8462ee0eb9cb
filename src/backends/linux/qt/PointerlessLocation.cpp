#include "backends/linux/qt/PointerlessLocation.h"

#include "backends/linux/qt/PointerlessPopoverPoint.h"
#include "backends/linux/qt/ScreenAreas.h"
#include "backends/linux/qt/ScreenCoordinates.h"

#include <utility>

namespace velquin {

Point PointerlessLocation::mouseLocation() const {
    if (!std::exchange(noticeLogged_, true) && !notice_.empty()) {
        log_.write(notice_);
    }
    const auto caret = sources_.caret ? sources_.caret() : std::nullopt;
    const auto focusedWindow = sources_.focusedWindow ? sources_.focusedWindow() : std::nullopt;
    return seamPoint(pointerlessPopoverPoint(caret, focusedWindow, screenAreas()),
                     mainScreenGeometry());
}

} // namespace velquin
