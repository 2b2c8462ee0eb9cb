#include "platform/StderrLog.h"

#include <cstdio>

namespace velquin {

void StderrLog::write(std::string_view line) {
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace velquin
