#pragma once

#include "platform/ports/Accessibility.h"

#include <optional>

namespace velquin {

// True for a field that holds a secret. Nothing of it may be read, copied, logged or sent,
// whatever its application would hand out.
bool isPasswordField(const AXUIElement& element);

// True when a capture at `element` would reach a password field: `element` is one, or the
// application that holds it has one focused, which its Copy command would act on.
bool capturingWouldReachPasswordField(const AXUIElement& element);

// The log line of a capture that stopped at a password field; it names nothing of the field.
inline constexpr char passwordFieldSkipped[] = "Password field skipped";

} // namespace velquin
