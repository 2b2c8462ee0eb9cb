#include "backends/linux/wayland/PrivateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace velquin {

bool writePrivateFile(const std::string& path, std::string_view content) {
    // A file left by an earlier process of this name is removed, never written through.
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    if (written != content.size() || !closed) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

} // namespace velquin
