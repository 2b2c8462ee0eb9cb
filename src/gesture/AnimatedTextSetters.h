#pragma once

#include "platform/ports/Animator.h"
#include "platform/ports/AttributedString.h"
#include "platform/ports/TextField.h"

#include <memory>
#include <string>

namespace velquin {

// Fade `field` out, change its value, fade it back in. Both return at once; the value is set
// when the fade-out ends. Overlapping calls are not coordinated: each sets its own value when
// its own fade-out ends, over whatever was set meanwhile. A field gone by then is left alone.

// Does nothing when the field already shows `value` (its characters, whatever its style).
void setAnimatedStringValue(const std::shared_ptr<TextField>& field, Animator& animator,
                            std::u16string value);
// Always fades, so a change of colour alone takes effect.
void setAnimatedAttributedStringValue(const std::shared_ptr<TextField>& field, Animator& animator,
                                      AttributedString value);

} // namespace velquin
