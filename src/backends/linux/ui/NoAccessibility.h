#pragma once

#include "platform/Accessibility.h"

namespace velquin {

// Reads no other application: the system-wide element has no attributes and finds no element,
// so a gesture shows that there is no text to translate.
class NoAccessibility final : public Accessibility {
public:
    AXUIElement createSystemWide() override;
};

} // namespace velquin
