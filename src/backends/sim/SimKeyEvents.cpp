#include "backends/sim/SimKeyEvents.h"

namespace velquin {
namespace {

class SimEventMonitor final : public EventMonitor {
public:
    SimEventMonitor(std::list<FlagsChangedHandler>& handlers,
                    std::list<FlagsChangedHandler>::iterator handler)
        : handlers_(handlers)
        , handler_(handler) {}
    ~SimEventMonitor() override { handlers_.erase(handler_); }

private:
    std::list<FlagsChangedHandler>& handlers_;
    std::list<FlagsChangedHandler>::iterator handler_;
};

} // namespace

std::unique_ptr<EventMonitor> SimKeyEvents::add(Handlers& handlers, FlagsChangedHandler handler) {
    if (refuse_) {
        return nullptr;
    }
    handlers.push_back(std::move(handler));
    return std::make_unique<SimEventMonitor>(handlers, std::prev(handlers.end()));
}

std::unique_ptr<EventMonitor>
SimKeyEvents::addGlobalMonitorForFlagsChanged(FlagsChangedHandler handler) {
    return add(global_, std::move(handler));
}

std::unique_ptr<EventMonitor>
SimKeyEvents::addLocalMonitorForFlagsChanged(FlagsChangedHandler handler) {
    return add(local_, std::move(handler));
}

void SimKeyEvents::send(const Handlers& handlers, const FlagsChangedEvent& event) {
    // A handler may remove monitors while it runs: deliver to a copy.
    const Handlers current = handlers;
    for (const auto& handler : current) {
        handler(event);
    }
}

void SimKeyEvents::sendGlobal(const FlagsChangedEvent& event) {
    send(global_, event);
}
void SimKeyEvents::sendLocal(const FlagsChangedEvent& event) {
    send(local_, event);
}

} // namespace velquin
