#include "support/FileOpenCounter.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace velquin {

FileOpenCounter::FileOpenCounter(const std::filesystem::path& file)
    : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (descriptor_ < 0 || inotify_add_watch(descriptor_, file.c_str(), IN_OPEN) < 0) {
        const std::string reason = std::strerror(errno);
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
        throw std::runtime_error("cannot watch " + file.string() + ": " + reason);
    }
}

FileOpenCounter::~FileOpenCounter() {
    close(descriptor_);
}

int FileOpenCounter::opensSinceLastCall() {
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(descriptor_, buffer, sizeof buffer);
        if (length <= 0) {
            return opens;
        }
        for (ssize_t offset = 0; offset < length;) {
            inotify_event event;
            std::memcpy(&event, buffer + offset, sizeof event);
            if ((event.mask & IN_OPEN) != 0) {
                ++opens;
            }
            offset += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

} // namespace velquin
