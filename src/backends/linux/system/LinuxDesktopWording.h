#pragma once

#include "backends/linux/system/LinuxSession.h"
#include "platform/ports/PlatformWording.h"

namespace velquin {

// The words of a Linux desktop: PC keyboards label the key Alt, the program starts at login
// through an XDG autostart entry, and the access it needs is the session's accessibility bus,
// which AtspiProcessTrust asks the session to turn on. In a Wayland session the texts also say
// which applications Velquin hears keys from there and what the user sets up for the others.
class LinuxDesktopWording final : public PlatformWording {
public:
    explicit LinuxDesktopWording(LinuxSession session = {});

    std::u16string optionKeyName() const override;
    std::u16string optionKeySymbol() const override;
    std::u16string startAtLoginItemTitle() const override;
    std::u16string accessibilityAccessDirections() const override;
    std::u16string keyMonitorFailureAdvice() const override;

private:
    LinuxSession session_;
};

} // namespace velquin
