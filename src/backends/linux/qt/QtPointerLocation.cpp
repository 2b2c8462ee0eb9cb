#include "backends/linux/qt/QtPointerLocation.h"

#include "backends/linux/qt/ScreenCoordinates.h"

#include <QCursor>

namespace velquin {

Point QtPointerLocation::mouseLocation() const {
    return seamPoint(QCursor::pos(), mainScreenGeometry());
}

} // namespace velquin
