#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace velquin {

// Applications that let a request to them go unanswered until its time-out. Each stays silent
// for `quietPeriod` after its last unanswered request, so that a stopped application costs one
// time-out per capture rather than one per request; afterwards it is asked again. Time is given
// by the caller.
class SilentApplications {
public:
    using Clock = std::chrono::steady_clock;

    SilentApplications(Clock::duration requestTimeout, Clock::duration quietPeriod);

    bool isSilent(std::string_view application, Clock::time_point now);
    // A request that failed after `took`: it went unanswered when it lasted about the whole
    // time-out (a quick failure is an answer: the element is gone, the call is not supported).
    void noteFailedRequest(std::string_view application, Clock::duration took,
                           Clock::time_point now);

private:
    Clock::duration unansweredAfter_;
    Clock::duration quietPeriod_;
    std::map<std::string, Clock::time_point, std::less<>> silentUntil_;
};

} // namespace velquin
