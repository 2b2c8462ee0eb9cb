#pragma once

#include "platform/ports/Accessibility.h"

namespace velquin {

// A handle to `element` that asks each attribute's names and value of an element once and
// answers again from memory, for the length of one capture: the elements among its answers are
// such handles too, sharing the memory. An action or a setting goes to the element and makes
// the values so far forgotten, since the application may have changed them.
AXUIElement rememberingAnswers(const AXUIElement& element);

} // namespace velquin
