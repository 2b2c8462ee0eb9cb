#pragma once

#include "platform/ports/KeyEvents.h"

#include <list>

namespace velquin {

// Monitors that a test feeds: an event goes to every installed monitor of its kind, in the
// order they were added. A test can make the system refuse new monitors.
class SimKeyEvents final : public KeyEvents {
public:
    std::unique_ptr<EventMonitor>
    addGlobalMonitorForFlagsChanged(FlagsChangedHandler handler) override;
    std::unique_ptr<EventMonitor>
    addLocalMonitorForFlagsChanged(FlagsChangedHandler handler) override;

    // An event while another application is in front, or while one of ours is.
    void sendGlobal(const FlagsChangedEvent& event);
    void sendLocal(const FlagsChangedEvent& event);

    void refuseMonitors(bool refuse) { refuse_ = refuse; }
    std::size_t globalMonitorCount() const { return global_.size(); }
    std::size_t localMonitorCount() const { return local_.size(); }

private:
    using Handlers = std::list<FlagsChangedHandler>;
    std::unique_ptr<EventMonitor> add(Handlers& handlers, FlagsChangedHandler handler);
    static void send(const Handlers& handlers, const FlagsChangedEvent& event);

    bool refuse_ = false;
    Handlers global_;
    Handlers local_;
};

} // namespace velquin
