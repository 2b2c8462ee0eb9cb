#include "backends/linux/qt/PanelPlacement.h"

#include <algorithm>

namespace velquin {

QRect panelFrameOn(const QRect& monitor, QSize panel) {
    const int width = std::min(panel.width(), monitor.width());
    const int left = monitor.left() + (monitor.width() - width) / 2;
    const int top =
        std::max(monitor.top(), std::min(monitor.top() + monitor.height() / 4,
                                         monitor.top() + monitor.height() - panel.height()));
    return {left, top, width, panel.height()};
}

} // namespace velquin
