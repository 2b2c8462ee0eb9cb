#pragma once

#include "platform/KeyEventPoster.h"

#include <functional>
#include <map>
#include <vector>

namespace velquin {

// Records every posted event and hands it to the process that listens under its pid, if any.
class SimKeyEventPoster final : public KeyEventPoster {
public:
    using Listener = std::function<void(const KeyEvent&)>;
    struct Posted {
        int pid = 0;
        KeyEvent event;
        friend bool operator==(const Posted&, const Posted&) = default;
    };

    void postToPid(int pid, const KeyEvent& event) override {
        posted_.push_back({pid, event});
        if (const auto listener = listeners_.find(pid); listener != listeners_.end()) {
            listener->second(event);
        }
    }

    void listen(int pid, Listener listener) { listeners_[pid] = std::move(listener); }
    void stopListening(int pid) { listeners_.erase(pid); }
    const std::vector<Posted>& posted() const { return posted_; }

private:
    std::map<int, Listener> listeners_;
    std::vector<Posted> posted_;
};

} // namespace velquin
