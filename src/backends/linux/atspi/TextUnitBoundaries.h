#pragma once

#include "platform/ports/Accessibility.h"

#include <QString>

namespace velquin {

// The sentence or the line that holds the character starting `after`, found in the text around
// it (`before` ends where `after` begins), for toolkits that tell no boundaries themselves. At
// the very end of the text, the unit of its last character. A line is the text between line
// feeds: rows wrapped softly carry none, where the toolkit tells them.
QString textUnitAround(AXTextUnit unit, const QString& before, const QString& after);

} // namespace velquin
