#pragma once

#include <QDBusServiceWatcher>
#include <memory>

namespace velquin {

// Tells when the accessibility bus gets a new owner on the session bus: its launcher started
// again (or for the first time), so any bus joined before is gone. Told on the main thread, from
// its event loop.
class AccessibilityBusWatch {
public:
    // None without the Qt application, whose event loop delivers the news.
    static std::unique_ptr<AccessibilityBusWatch> onSessionBus();

    // True once after each new owner, but not while a nested event loop runs: the application's
    // own loop is level 1, and a capture's wait inside it runs deeper with elements of the
    // current bus in hand.
    bool takeNewOwner();

private:
    AccessibilityBusWatch();

    QDBusServiceWatcher watcher_;
    bool newOwner_ = false;
};

} // namespace velquin
