#pragma once

#include "backends/linux/atspi/KeyTransitionMerge.h"
#include "backends/linux/x11/KeyTransition.h"
#include "backends/linux/x11/ModifierKeyTracker.h"
#include "platform/ports/KeyEvents.h"
#include "platform/ports/Log.h"

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace velquin {

// Flags-changed monitors fed by the key transitions of one or more sources (in a Wayland
// session: the accessibility bus, and X11 for XWayland's windows), each transition counted once
// (KeyTransitionMerge), turned into flags-changed events by one ModifierKeyTracker: the same
// stream, key codes and chord marks as X11KeyEvents gives on X11. An event goes to the local
// monitors when the source heard it in a window of this process, to the global ones otherwise.
// The sources listen while any monitor lives. Main thread; sources outlive this object.
class MergedKeyEvents final : public KeyEvents {
public:
    using Now = std::function<std::chrono::milliseconds()>;

    // `fnKey`: the X keysym name of the key that stands in for fn; empty or unknown: none.
    // `now`: a steady clock, in milliseconds.
    MergedKeyEvents(Log& log, std::vector<KeyTransitionSource*> sources, const std::string& fnKey,
                    Now now);
    ~MergedKeyEvents() override;
    MergedKeyEvents(const MergedKeyEvents&) = delete;
    MergedKeyEvents& operator=(const MergedKeyEvents&) = delete;

    // Empty when no source can listen.
    std::unique_ptr<EventMonitor>
    addGlobalMonitorForFlagsChanged(FlagsChangedHandler handler) override;
    std::unique_ptr<EventMonitor>
    addLocalMonitorForFlagsChanged(FlagsChangedHandler handler) override;

    // How long a source's echo of another's transition is awaited.
    static constexpr std::chrono::milliseconds echoWindow{150};

private:
    class Monitor;
    using Handlers = std::list<FlagsChangedHandler>;

    std::unique_ptr<EventMonitor> add(Handlers& handlers, FlagsChangedHandler handler);
    void remove(Handlers& handlers, Handlers::iterator handler);
    bool listen();
    void heard(std::size_t source, const KeyTransition& transition);

    Log& log_;
    std::vector<KeyTransitionSource*> sources_;
    Now now_;
    KeyTransitionMerge merge_;
    ModifierKeyTracker tracker_;
    // The keysym each keycode was last heard with, as the tracker reads them.
    std::vector<std::uint32_t> keySyms_;
    std::vector<std::unique_ptr<EventMonitor>> listeners_;
    Handlers global_;
    Handlers local_;
};

} // namespace velquin
