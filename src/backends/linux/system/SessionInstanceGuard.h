#pragma once

#include <QDBusConnection>
#include <filesystem>
#include <optional>
#include <string>

namespace velquin {

// The one Velquin of a session: holds, for the life of the object, the well-known name
// `busName` on the session bus, or where there is no session bus an exclusive lock on
// `lockFile`. Made before anything else is set up, so a second Velquin can leave without
// touching what the first one owns. When neither can be asked, this one counts as the first.
class SessionInstanceGuard {
public:
    static constexpr char busName[] = "org.velquin.Velquin";

    SessionInstanceGuard(QDBusConnection sessionBus, std::optional<std::filesystem::path> lockFile);
    ~SessionInstanceGuard();
    SessionInstanceGuard(const SessionInstanceGuard&) = delete;
    SessionInstanceGuard& operator=(const SessionInstanceGuard&) = delete;

    bool anotherIsRunning() const { return anotherIsRunning_; }

private:
    bool claimBusName(QDBusConnection& sessionBus);
    void claimLockFile(const std::filesystem::path& lockFile);

    int lockDescriptor_ = -1;
    bool anotherIsRunning_ = false;
};

// The lock file for the session on X11 display `displayName`, in $XDG_RUNTIME_DIR (a private
// folder of the user's); empty when XDG_RUNTIME_DIR is unset.
std::optional<std::filesystem::path> sessionInstanceLockFile(const std::string& displayName);

} // namespace velquin
