#include "platform/services/AtomicFileReplace.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace velquin {
namespace {

// As many links as the kernel follows in one lookup.
constexpr int maxLinkHops = 40;

std::string lastError() {
    return std::system_category().message(errno);
}

bool writeAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const auto count = ::write(descriptor, contents.data(), contents.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> finalLinkTarget(const std::filesystem::path& file) {
    auto current = file;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(current, error)) {
            return error && error != std::errc::no_such_file_or_directory ? std::nullopt
                                                                          : std::optional(current);
        }
        const auto target = std::filesystem::read_symlink(current, error);
        if (error) {
            return std::nullopt;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return std::nullopt;
}

bool replaceFileContents(const std::filesystem::path& file, std::string_view contents,
                         std::string& problem) {
    const auto target = finalLinkTarget(file);
    if (!target) {
        problem = "its symbolic links lead nowhere";
        return false;
    }
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat status {};
    if (::stat(target->c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            problem = target->string() + " is not a regular file";
            return false;
        }
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        problem = lastError();
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(target->parent_path(), ignored);
    // In the target's own folder, so that the rename stays within one file system.
    std::string temporary = target->string() + ".XXXXXX";
    const int out = ::mkstemp(temporary.data());
    if (out < 0) {
        problem = lastError();
        return false;
    }
    const auto fail = [&](std::string why) {
        problem = std::move(why);
        ::unlink(temporary.c_str());
        return false;
    };
    if (!writeAll(out, contents) || ::fchmod(out, mode) != 0 || ::fsync(out) != 0) {
        auto why = lastError();
        ::close(out);
        return fail(std::move(why));
    }
    if (::close(out) != 0 || ::rename(temporary.c_str(), target->c_str()) != 0) {
        return fail(lastError());
    }
    return true;
}

} // namespace velquin
