#pragma once

#include "platform/ports/KeyEventPoster.h"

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

    bool postToPid(int pid, const KeyEvent& event) override {
        if (refusing_) {
            return false;
        }
        posted_.push_back({pid, event});
        if (const auto listener = listeners_.find(pid); listener != listeners_.end()) {
            listener->second(event);
        }
        return true;
    }

    // Refuses every event from now on, as a poster does that finds the focus elsewhere.
    void refuse() { refusing_ = true; }

    void listen(int pid, Listener listener) { listeners_[pid] = std::move(listener); }
    void stopListening(int pid) { listeners_.erase(pid); }
    const std::vector<Posted>& posted() const { return posted_; }

private:
    std::map<int, Listener> listeners_;
    std::vector<Posted> posted_;
    bool refusing_ = false;
};

} // namespace velquin
