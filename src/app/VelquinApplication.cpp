#include "app/VelquinApplication.h"

namespace velquin {

VelquinApplication::VelquinApplication(Platform platform, AppDelegate::Services services)
    : platform_(platform)
    , installation_(platform_)
    , application_(services.application)
    , appDelegate_(std::move(services)) {}

void VelquinApplication::run() {
    application_.run(appDelegate_);
}

} // namespace velquin
