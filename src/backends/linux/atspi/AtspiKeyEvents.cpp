#include "backends/linux/atspi/AtspiKeyEvents.h"

#include "backends/linux/atspi/AccessibilityBusWatch.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiKeyStroke.h"

#include <QGuiApplication>
#include <atspi/atspi.h>

namespace velquin {
namespace {

// The bus's registry hands a listener only the events whose modifier state (the X core mask's
// low 8 bits) equals the one it registered with: every key under every state takes all 256.
constexpr AtspiKeyMaskType modifierStates = 256;
constexpr AtspiKeyEventMask pressesAndReleases =
    (1U << ATSPI_KEY_PRESSED_EVENT) | (1U << ATSPI_KEY_RELEASED_EVENT);
// Measured: with no event listener on the bus, FeatherPad (Qt 5) on KWin tells no key at all.
constexpr char eventOfInterest[] = "object:state-changed:focused";

} // namespace

class AtspiKeyEvents::Monitor final : public EventMonitor {
public:
    Monitor(AtspiKeyEvents& owner, Handlers::iterator handler)
        : owner_(owner)
        , handler_(handler) {}
    ~Monitor() override { owner_.remove(handler_); }

private:
    AtspiKeyEvents& owner_;
    Handlers::iterator handler_;
};

AtspiKeyEvents::AtspiKeyEvents(Log& log)
    : log_(log)
    , watch_(AccessibilityBusWatch::onSessionBus()) {
    busCheck_.setInterval(1000);
    QObject::connect(&busCheck_, &QTimer::timeout, [this] { followTheBus(); });
}

AtspiKeyEvents::~AtspiKeyEvents() {
    stopListening();
}

std::unique_ptr<EventMonitor>
AtspiKeyEvents::addKeyTransitionListener(KeyTransitionHandler handler) {
    if (!listen()) {
        return nullptr;
    }
    handlers_.push_back(std::move(handler));
    return std::make_unique<Monitor>(*this, std::prev(handlers_.end()));
}

void AtspiKeyEvents::remove(Handlers::iterator handler) {
    handlers_.erase(handler);
    if (handlers_.empty()) {
        stopListening();
    }
}

bool AtspiKeyEvents::listen() {
    if (listener_ != nullptr) {
        return true;
    }
    // A bus that was absent at start may be there now (turned on when Velquin asked for it).
    if (!joinAccessibilityBus() && !rejoinAccessibilityBus()) {
        log_.write("Cannot listen to keys over the accessibility bus: there is none");
        return false;
    }
    busGeneration_ = accessibilityBusGeneration();
    busCheck_.start();
    listener_ = atspi_device_listener_new(
        [](AtspiDeviceEvent* event, void* self) -> gboolean {
            if (event->type == ATSPI_KEY_PRESSED_EVENT || event->type == ATSPI_KEY_RELEASED_EVENT) {
                const AtspiKeyStroke stroke{event->type == ATSPI_KEY_PRESSED_EVENT, event->id,
                                            event->hw_code,
                                            event->event_string ? event->event_string : ""};
                const bool local = QGuiApplication::applicationState() == Qt::ApplicationActive;
                static_cast<AtspiKeyEvents*>(self)->deliver(keyTransitionOf(stroke, local));
            }
            // Never consumed: the application handles its key as if nobody listened.
            return FALSE;
        },
        this, nullptr);
    // The registry may answer false although it registered the listener and its events come:
    // a refusal shows only as silence, so it is logged, not treated as failure.
    int refused = 0;
    for (AtspiKeyMaskType state = 0; state < modifierStates; ++state) {
        GError* error = nullptr;
        if (!atspi_register_keystroke_listener(listener_, nullptr, state, pressesAndReleases,
                                               ATSPI_KEYLISTENER_NOSYNC, &error)) {
            ++refused;
        }
        if (error != nullptr) {
            g_error_free(error);
        }
    }
    eventInterest_ = atspi_event_listener_new(
        [](AtspiEvent* event, void*) { g_boxed_free(ATSPI_TYPE_EVENT, event); }, nullptr, nullptr);
    atspi_event_listener_register(eventInterest_, eventOfInterest, nullptr);
    if (refused > 0) {
        log_.write("The accessibility bus answered " + std::to_string(refused) +
                   " of 256 key listener registrations with false");
    }
    return true;
}

void AtspiKeyEvents::stopListening() {
    busCheck_.stop();
    if (listener_ == nullptr) {
        return;
    }
    // A bus joined again has forgotten the registrations of the one before.
    if (busGeneration_ == accessibilityBusGeneration()) {
        for (AtspiKeyMaskType state = 0; state < modifierStates; ++state) {
            atspi_deregister_keystroke_listener(listener_, nullptr, state, pressesAndReleases,
                                                nullptr);
        }
        atspi_event_listener_deregister(eventInterest_, eventOfInterest, nullptr);
    }
    g_object_unref(eventInterest_);
    eventInterest_ = nullptr;
    g_object_unref(listener_);
    listener_ = nullptr;
}

void AtspiKeyEvents::followTheBus() {
    if (watch_ && watch_->takeNewOwner()) {
        rejoinAccessibilityBus();
    }
    if (busGeneration_ != accessibilityBusGeneration()) {
        log_.write("The accessibility bus started again: listening to its keys anew");
        stopListening();
        listen();
    }
}

void AtspiKeyEvents::deliver(const KeyTransition& transition) {
    // A handler may remove listeners while it runs: deliver to a copy.
    const Handlers current = handlers_;
    for (const auto& handler : current) {
        handler(transition);
    }
}

} // namespace velquin
