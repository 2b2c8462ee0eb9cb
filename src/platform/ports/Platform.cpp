#include "platform/ports/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace velquin {
namespace {
Platform* installed = nullptr;
}

Platform& Platform::current() {
    if (installed == nullptr) {
        std::fputs("No platform installed\n", stderr);
        std::abort();
    }
    return *installed;
}

PlatformInstallation::PlatformInstallation(Platform& platform)
    : previous_(installed) {
    installed = &platform;
}

PlatformInstallation::~PlatformInstallation() {
    installed = previous_;
}

} // namespace velquin
