#include "backends/linux/atspi/SilentApplications.h"

namespace velquin {

SilentApplications::SilentApplications(Clock::duration requestTimeout, Clock::duration quietPeriod)
    // The bus measures the time-out itself; what reaches the caller may look a little shorter.
    : unansweredAfter_(requestTimeout * 9 / 10)
    , quietPeriod_(quietPeriod) {}

bool SilentApplications::isSilent(std::string_view application, Clock::time_point now) {
    const auto found = silentUntil_.find(application);
    if (found == silentUntil_.end()) {
        return false;
    }
    if (now < found->second) {
        return true;
    }
    silentUntil_.erase(found);
    return false;
}

void SilentApplications::noteFailedRequest(std::string_view application, Clock::duration took,
                                           Clock::time_point now) {
    if (took >= unansweredAfter_) {
        silentUntil_.insert_or_assign(std::string(application), now + quietPeriod_);
    }
}

} // namespace velquin
