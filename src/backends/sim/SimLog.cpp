#include "backends/sim/SimLog.h"

#include <algorithm>

namespace velquin {

void SimLog::write(std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
}

std::vector<std::string> SimLog::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool SimLog::contains(std::string_view line) const {
    std::lock_guard lock(mutex_);
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

void SimLog::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace velquin
