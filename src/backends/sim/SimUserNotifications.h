#pragma once

#include "platform/ports/UserNotifications.h"

#include <vector>

namespace velquin {

// Keeps what was delivered for a test to read; shows nothing.
class SimUserNotifications final : public UserNotifications {
public:
    void deliver(const UserNotification& notification) override {
        delivered_.push_back(notification);
    }
    // Oldest first.
    const std::vector<UserNotification>& delivered() const { return delivered_; }

private:
    std::vector<UserNotification> delivered_;
};

} // namespace velquin
