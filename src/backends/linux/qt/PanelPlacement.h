#pragma once

#include <QRect>
#include <QSize>

namespace velquin {

// Where the typing panel opens on a monitor (Qt's global coordinates): centred across it, its
// top a quarter of the way down, no wider than the monitor and kept on it.
QRect panelFrameOn(const QRect& monitor, QSize panel);

} // namespace velquin
