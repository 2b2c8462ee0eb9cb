#include "backends/linux/system/SessionInstanceGuard.h"

#include <QDBusConnectionInterface>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velquin {

SessionInstanceGuard::SessionInstanceGuard(QDBusConnection sessionBus,
                                           std::optional<std::filesystem::path> lockFile) {
    if (claimBusName(sessionBus)) {
        return;
    }
    if (lockFile) {
        claimLockFile(*lockFile);
    }
}

SessionInstanceGuard::~SessionInstanceGuard() {
    if (lockDescriptor_ >= 0) {
        close(lockDescriptor_);
    }
}

bool SessionInstanceGuard::claimBusName(QDBusConnection& sessionBus) {
    QDBusConnectionInterface* bus = sessionBus.isConnected() ? sessionBus.interface() : nullptr;
    if (bus == nullptr) {
        return false;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus->registerService(
        QString::fromLatin1(busName), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        return false;
    }
    anotherIsRunning_ = reply.value() != QDBusConnectionInterface::ServiceRegistered;
    return true;
}

void SessionInstanceGuard::claimLockFile(const std::filesystem::path& lockFile) {
    // Close-on-exec: the clipboard keeper Velquin starts must not hold the lock after it.
    lockDescriptor_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockDescriptor_ < 0) {
        return;
    }
    if (flock(lockDescriptor_, LOCK_EX | LOCK_NB) != 0) {
        anotherIsRunning_ = errno == EWOULDBLOCK;
    }
}

std::optional<std::filesystem::path> sessionInstanceLockFile(const std::string& displayName) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return std::nullopt;
    }
    std::string name = "velquin-";
    for (const char c : displayName) {
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    }
    return std::filesystem::path(runtime) / (name + ".lock");
}

} // namespace velquin
