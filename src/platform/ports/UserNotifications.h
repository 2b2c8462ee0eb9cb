#pragma once

#include <string>

namespace velquin {

// A message for the user that the desktop shows outside Velquin's windows, for a while.
struct UserNotification {
    std::u16string title;
    std::u16string message;
    friend bool operator==(const UserNotification&, const UserNotification&) = default;
};

// The desktop's notifications, for news that must not stop Velquin, at start least of all.
// Main thread only.
class UserNotifications {
public:
    virtual ~UserNotifications() = default;
    // Hands `notification` to the desktop and returns at once. A desktop that cannot show it
    // costs a log line, nothing more.
    virtual void deliver(const UserNotification& notification) = 0;
};

} // namespace velquin
