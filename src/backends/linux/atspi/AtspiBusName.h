#pragma once

#include <atspi/atspi.h>

namespace velquin {

// The bus name of the application `accessible` belongs to, or null when it has none. Known
// locally: asking for it would be a request.
const char* busNameOf(AtspiAccessible* accessible);

} // namespace velquin
