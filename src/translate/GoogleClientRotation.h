#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace velquin {

// The `client` values a translation request may carry, in the order to try them: the one that
// last answered first, then the others in their configured order. Any thread.
class GoogleClientRotation {
public:
    // `clients` without repeats: the configured value first, then its fallbacks.
    explicit GoogleClientRotation(std::vector<std::string> clients);

    std::vector<std::string> order() const;
    // `client` answered a request: it goes first from now on.
    void answeredBy(const std::string& client);

private:
    mutable std::mutex mutex_;
    std::vector<std::string> clients_;
    std::size_t first_ = 0;
};

} // namespace velquin
