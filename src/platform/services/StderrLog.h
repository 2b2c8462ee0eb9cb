#pragma once

#include "platform/ports/Log.h"

#include <cstddef>
#include <cstdio>
#include <mutex>

namespace velquin {

// One line per call on standard error (or the stream given); callable from any thread. A line
// longer than `maxLineBytes` is cut at a character boundary and says how long it was, so that a
// reply of megabytes costs a terminal or journal no more than a few kilobytes.
class StderrLog final : public Log {
public:
    static constexpr std::size_t maxLineBytes = 4096;

    explicit StderrLog(std::FILE* stream = stderr)
        : stream_(stream) {}

    void write(std::string_view line) override;

private:
    std::FILE* const stream_;
    std::mutex mutex_;
};

} // namespace velquin
