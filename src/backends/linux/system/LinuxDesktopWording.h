#pragma once

#include "platform/ports/PlatformWording.h"

namespace velquin {

// The words of a Linux desktop: PC keyboards label the key Alt, the program starts at login
// through an XDG autostart entry, and the access it needs is the session's accessibility bus,
// which AtspiProcessTrust asks the session to turn on.
class LinuxDesktopWording final : public PlatformWording {
public:
    std::u16string optionKeyName() const override;
    std::u16string optionKeySymbol() const override;
    std::u16string startAtLoginItemTitle() const override;
    std::u16string accessibilityAccessDirections() const override;
    std::u16string keyMonitorFailureAdvice() const override;
};

} // namespace velquin
