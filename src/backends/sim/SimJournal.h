#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquin {

// The order in which a test's simulated shell was asked for things, across its services; a
// test's own stand-ins may add to it.
class SimJournal {
public:
    void record(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return entries_; }
    std::size_t count(std::string_view entry) const {
        return static_cast<std::size_t>(std::count(entries_.begin(), entries_.end(), entry));
    }
    void clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};

} // namespace velquin
