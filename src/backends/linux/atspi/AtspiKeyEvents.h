#pragma once

#include "backends/linux/x11/KeyTransition.h"
#include "platform/ports/Log.h"

#include <QTimer>
#include <list>
#include <memory>

typedef struct _AtspiDeviceListener AtspiDeviceListener;
typedef struct _AtspiEventListener AtspiEventListener;

namespace velquin {

class AccessibilityBusWatch;

// Key transitions that applications' toolkits tell the accessibility bus's device event
// listeners: GTK 3 and Qt do, in 1 to 3 ms, native Wayland windows and XWayland ones alike;
// GTK 4 tells none; Qt 5 only while some client listens to its events too, as Velquin does
// here (focus changes, which it follows anyway). Listens passively (no key is ever consumed or held
// up) for every key and every modifier state, while any listener lives. A transition is local while
// this process has the keyboard focus. A bus that starts again (its launcher ended and came back)
// is joined again and listened to within a second, as no key would tell of it. Main thread; the
// events come through the GLib main loop Qt runs.
class AtspiKeyEvents final : public KeyTransitionSource {
public:
    explicit AtspiKeyEvents(Log& log);
    ~AtspiKeyEvents() override;
    AtspiKeyEvents(const AtspiKeyEvents&) = delete;
    AtspiKeyEvents& operator=(const AtspiKeyEvents&) = delete;

    // Empty, with a log line, when the process cannot join the accessibility bus.
    std::unique_ptr<EventMonitor> addKeyTransitionListener(KeyTransitionHandler handler) override;

private:
    class Monitor;
    using Handlers = std::list<KeyTransitionHandler>;

    bool listen();
    void stopListening();
    void followTheBus();
    void deliver(const KeyTransition& transition);
    void remove(Handlers::iterator handler);

    Log& log_;
    Handlers handlers_;
    AtspiDeviceListener* listener_ = nullptr;
    AtspiEventListener* eventInterest_ = nullptr;
    // The bus the listener is registered on.
    unsigned busGeneration_ = 0;
    std::unique_ptr<AccessibilityBusWatch> watch_;
    QTimer busCheck_;
};

} // namespace velquin
