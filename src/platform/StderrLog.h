#pragma once

#include "platform/Log.h"

#include <mutex>

namespace velquin {

// One line per call on standard error; callable from any thread.
class StderrLog final : public Log {
public:
    void write(std::string_view line) override;

private:
    std::mutex mutex_;
};

} // namespace velquin
