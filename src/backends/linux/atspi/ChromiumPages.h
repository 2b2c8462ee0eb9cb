#pragma once

#include <atspi/atspi.h>

namespace velquin {

// Chromium puts its pages on the accessibility bus only once a client has read the attributes of
// one of its windows, as screen readers do; until then its frames show no child, and a capture
// over a page finds only the window's title. For an application of Chromium's met for the first
// time on the bus joined now whose first frame shows no child, reads that frame's attributes
// and waits, briefly, for the window's contents to appear, so that the capture or paste that met
// it already finds them. Any other application, or one met before, costs no request.
void exposeChromiumPages(AtspiAccessible* application);

} // namespace velquin
