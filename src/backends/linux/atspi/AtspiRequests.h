#pragma once

#include <atspi/atspi.h>
#include <chrono>
#include <cstdint>

namespace velquin {

// How long a request to another application may wait for its answer. A stopped or hung
// application must not hold the main thread for long; the bus's own default lets one hold it
// for seconds. One call of the bus library may wait this out twice (a child count of a stopped
// editor took 400 ms), so one unanswered call per capture keeps the main thread free within
// half a second. Answers come in well under a millisecond, a whole capture of a freshly
// started editor in 5 to 30 ms.
inline constexpr std::chrono::milliseconds requestTimeout{200};
// How long an application that let a request time out is given up on.
inline constexpr std::chrono::seconds silentPeriod{2};

// Sets the time-out above for every request of this process, once, after joining the bus. An
// application met for the first time gets no longer wait: meeting a stopped one would cost it.
void applyRequestTimeouts();

// True while the application of `accessible` counts as not answering: no request goes to it.
bool isSilentApplication(AtspiAccessible* accessible);
// Takes note of a request to the application of `accessible` that started at `started`.
void noteRequestOutcome(AtspiAccessible* accessible, std::chrono::steady_clock::time_point started,
                        bool failed);

// How many requests this process has sent to other applications so far (those answered by the
// bus daemon itself not included); for the capture figures.
std::uint64_t requestCount();

// While a capture runs, what it already learnt may be relied on: an element's role asked within
// it need not be asked again to tell that its application is still there. Captures may nest;
// the outermost one counts.
class CaptureInProgress {
public:
    CaptureInProgress();
    ~CaptureInProgress();
    CaptureInProgress(const CaptureInProgress&) = delete;
    CaptureInProgress& operator=(const CaptureInProgress&) = delete;
};
// Tells the running capture from every other; 0 while none runs.
std::uint64_t currentCapture();

// Runs `request`, which asks the application of `accessible` something and returns a result
// that converts to false on failure, unless that application is silent (then an empty result).
template <typename Request>
auto askApplicationOf(AtspiAccessible* accessible, Request&& request) -> decltype(request()) {
    if (isSilentApplication(accessible)) {
        return {};
    }
    const auto started = std::chrono::steady_clock::now();
    auto result = request();
    noteRequestOutcome(accessible, started, !static_cast<bool>(result));
    return result;
}

} // namespace velquin
