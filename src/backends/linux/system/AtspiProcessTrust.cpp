#include "backends/linux/system/AtspiProcessTrust.h"

#include <cstdlib>

namespace velquin {
namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

SessionDisplays SessionDisplays::fromEnvironment() {
    return {environmentValue("DISPLAY")};
}

AtspiProcessTrust::AtspiProcessTrust(Log& log, QDBusConnection sessionBus, SessionKind session,
                                     SessionDisplays displays)
    : log_(log)
    , session_(session)
    , displays_(std::move(displays))
    , busStatus_(log, std::move(sessionBus)) {}

AtspiProcessTrust::~AtspiProcessTrust() = default;

std::optional<std::string> AtspiProcessTrust::displayProblem() {
    if (session_ != SessionKind::x11) {
        return std::nullopt;
    }
    if (displays_.x11.empty()) {
        return "there is no X11 display (DISPLAY is not set)";
    }
    // One connection for the run, checked without a round trip: it fails once the server is
    // gone, and a new one is tried at the next query.
    if (display_ && display_->get() == nullptr) {
        display_.reset();
    }
    if (!display_) {
        display_ = std::make_unique<XcbConnection>(displays_.x11);
        if (display_->get() == nullptr) {
            display_.reset();
            return "the X11 display " + displays_.x11 + " cannot be reached";
        }
    }
    return std::nullopt;
}

bool AtspiProcessTrust::answer(std::string reason) {
    if (!reason.empty() && reason != reason_) {
        log_.write("Velquin is not trusted: " + reason);
    }
    reason_ = std::move(reason);
    return reason_.empty();
}

bool AtspiProcessTrust::isProcessTrusted() {
    if (auto problem = displayProblem()) {
        return answer(std::move(*problem));
    }
    const AccessibilityBusAnswer& bus = busStatus_.current();
    if (!bus.isEnabled) {
        return answer("the accessibility bus does not answer (" + bus.whyNoAnswer + ")");
    }
    if (!*bus.isEnabled) {
        return answer("accessibility is turned off on this desktop");
    }
    return answer({});
}

bool AtspiProcessTrust::isProcessTrustedPromptingUser() {
    if (!displayProblem()) {
        busStatus_.enable();
    }
    return isProcessTrusted();
}

} // namespace velquin
