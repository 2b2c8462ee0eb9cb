#include "app/VelquinApplication.h"

namespace velquin {

VelquinApplication::VelquinApplication(const Desktop& desktop, ProgramParts parts)
    : settings_(parts.settings)
    , platform_(desktop.system.platform(&settings_))
    , installation_(platform_)
    , application_(desktop.shell.application)
    , appDelegate_({desktop.system, desktop.shell, std::move(parts)}) {}

void VelquinApplication::run() {
    application_.run(appDelegate_);
}

} // namespace velquin
