#include "backends/linux/qt/PointerlessPopoverPoint.h"

namespace velquin {

QPoint pointerlessPopoverPoint(const std::optional<QRect>& caret,
                               const std::optional<QRect>& focusedWindow,
                               const std::vector<ScreenArea>& screens) {
    if (caret) {
        // Below the line, so that the popover hides none of the text the caret is in.
        return {caret->left(), caret->top() + caret->height()};
    }
    if (screens.empty()) {
        return {};
    }
    const QRect area = focusedWindow ? *availableAreaAt(focusedWindow->center(), screens)
                                     : screens.front().available;
    return {area.left() + area.width() / 2, area.top()};
}

} // namespace velquin
