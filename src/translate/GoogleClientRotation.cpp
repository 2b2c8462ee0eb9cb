#include "translate/GoogleClientRotation.h"

#include <algorithm>
#include <utility>

namespace velquin {

GoogleClientRotation::GoogleClientRotation(std::vector<std::string> clients) {
    for (auto& client : clients) {
        if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) {
            clients_.push_back(std::move(client));
        }
    }
}

std::vector<std::string> GoogleClientRotation::order() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> ordered;
    ordered.reserve(clients_.size());
    if (!clients_.empty()) {
        ordered.push_back(clients_[first_]);
    }
    for (std::size_t i = 0; i < clients_.size(); ++i) {
        if (i != first_) {
            ordered.push_back(clients_[i]);
        }
    }
    return ordered;
}

void GoogleClientRotation::answeredBy(const std::string& client) {
    std::lock_guard lock(mutex_);
    const auto found = std::find(clients_.begin(), clients_.end(), client);
    if (found != clients_.end()) {
        first_ = static_cast<std::size_t>(found - clients_.begin());
    }
}

} // namespace velquin
