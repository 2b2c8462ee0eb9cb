#include "backends/linux/atspi/AtspiRequests.h"

#include "backends/linux/atspi/AtspiBusName.h"
#include "backends/linux/atspi/SilentApplications.h"

namespace velquin {
namespace {

SilentApplications& silentApplications() {
    static SilentApplications applications(requestTimeout, silentPeriod);
    return applications;
}

// The application's unique name on the bus, known locally: asking it would be a request too.

std::uint64_t requestsSent = 0;
std::uint64_t capturesStarted = 0;
int capturesRunning = 0;

} // namespace

std::uint64_t requestCount() {
    return requestsSent;
}

CaptureInProgress::CaptureInProgress() {
    if (capturesRunning++ == 0) {
        ++capturesStarted;
    }
}

CaptureInProgress::~CaptureInProgress() {
    --capturesRunning;
}

std::uint64_t currentCapture() {
    return capturesRunning > 0 ? capturesStarted : 0;
}

void applyRequestTimeouts() {
    constexpr int noStartupAllowance = -1;
    atspi_set_timeout(static_cast<int>(requestTimeout.count()), noStartupAllowance);
}

bool isSilentApplication(AtspiAccessible* accessible) {
    const auto* busName = busNameOf(accessible);
    return busName != nullptr &&
           silentApplications().isSilent(busName, std::chrono::steady_clock::now());
}

void noteRequestOutcome(AtspiAccessible* accessible, std::chrono::steady_clock::time_point started,
                        bool failed) {
    ++requestsSent;
    const auto* busName = busNameOf(accessible);
    if (!failed || busName == nullptr) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    silentApplications().noteFailedRequest(busName, now - started, now);
}

} // namespace velquin
