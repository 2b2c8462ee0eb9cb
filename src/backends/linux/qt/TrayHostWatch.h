#pragma once

#include <QDBusServiceWatcher>
#include <QTimer>
#include <functional>

namespace velquin {

// Tells once that a tray host is there: a StatusNotifierWatcher on the session bus, or a tray of
// the XEmbed kind on the screen. Qt decides which kind of tray icon to make the first time one is
// made or asked about, and keeps that choice for the process, so an icon made before a watcher
// appears would never reach it: icons are made only once this has told.
class TrayHostWatch {
public:
    // `onHost` runs from the event loop when a host appears later, not for one present now.
    explicit TrayHostWatch(std::function<void()> onHost);

    // Whether a host was there when the watch was made, or has appeared since.
    bool found() const { return told_; }
    // Whether a host of either kind is there now (without asking Qt, which would decide).
    static bool hostIsPresent();

private:
    void tell();

    std::function<void()> onHost_;
    QDBusServiceWatcher watcher_;
    // XEmbed trays announce themselves only to clients listening on the root window: look now
    // and then instead, until a host is there.
    QTimer xembedPoll_;
    bool told_ = false;
};

} // namespace velquin
