#include "platform/services/RegularFileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace velquin {
namespace {

RegularFileContents refused(std::string problem) {
    return {RegularFileContents::Outcome::Refused, {}, std::move(problem)};
}

std::string lastError() {
    return std::system_category().message(errno);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor)
        : descriptor_(descriptor) {}
    ~FileDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace

RegularFileContents readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    struct stat status {};
    // Checked before opening so that no device is ever opened; checked again on the open file
    // in case the name was replaced meanwhile.
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        return refused(lastError());
    }
    if (!S_ISREG(status.st_mode)) {
        return refused("not a regular file");
    }
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) {
        return errno == ENOENT ? RegularFileContents{} : refused(lastError());
    }
    if (::fstat(in.get(), &status) != 0) {
        return refused(lastError());
    }
    if (!S_ISREG(status.st_mode)) {
        return refused("not a regular file");
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        return refused(tooLarge);
    }
    RegularFileContents contents{RegularFileContents::Outcome::Read, {}, {}};
    // The file may grow while it is read: one byte over the limit is enough to know.
    contents.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == contents.bytes.size()) {
            if (filled > maxBytes) {
                return refused(tooLarge);
            }
            contents.bytes.resize(std::min(maxBytes + 1, filled * 2 + 4096));
        }
        const auto count =
            ::read(in.get(), contents.bytes.data() + filled, contents.bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return refused(lastError());
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    if (filled > maxBytes) {
        return refused(tooLarge);
    }
    contents.bytes.resize(filled);
    return contents;
}

} // namespace velquin
