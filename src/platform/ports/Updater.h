#pragma once

#include "platform/ports/Menu.h"

namespace velquin {

// The update framework's shared updater, one per process. A check only finds out whether a
// newer version is published and where to get it, and tells the user in the framework's own
// way; nothing is ever downloaded or run. Main thread.
class Updater {
public:
    virtual ~Updater() = default;
    // Whether checks send the system profile along.
    virtual void setSendsSystemProfile(bool sendsSystemProfile) = 0;
    // A quiet check: the user hears of a newer version only.
    virtual void checkForUpdatesInBackground() = 0;
    // A check the user asked for: the outcome is shown either way. `sender` may be empty.
    virtual void checkForUpdates(const MenuItem* sender) = 0;
};

} // namespace velquin
