#include "backends/linux/ui/QtPointerLocation.h"

#include "backends/linux/ui/ScreenCoordinates.h"

#include <QCursor>

namespace velquin {

Point QtPointerLocation::mouseLocation() const {
    return seamPoint(QCursor::pos(), mainScreenGeometry());
}

} // namespace velquin
