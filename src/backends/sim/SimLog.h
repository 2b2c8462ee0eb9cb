#pragma once

#include "platform/ports/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace velquin {

// Records every line; any thread may write.
class SimLog final : public Log {
public:
    void write(std::string_view line) override;

    std::vector<std::string> lines() const;
    bool contains(std::string_view line) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace velquin
