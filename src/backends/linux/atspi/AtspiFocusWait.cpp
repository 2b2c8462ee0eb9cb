#include "backends/linux/atspi/AtspiFocusWait.h"

#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiFocusedElement.h"
#include "backends/linux/qt/Milliseconds.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <unistd.h>

namespace velquin {
namespace {

// The events that come with an element taking the focus or a window being activated.
constexpr const char* focusEvents[] = {"object:state-changed:focused", "window:activate"};

struct FocusWatch {
    AtspiAccessible* application = nullptr;
    int pid = 0;
    QEventLoop* loop = nullptr;
    bool found = false;
};

void onFocusEvent(AtspiEvent* event, void* data) {
    auto& watch = *static_cast<FocusWatch*>(data);
    const bool ofTheApplication =
        event->source != nullptr && processIdOf(event->source) == watch.pid;
    g_boxed_free(ATSPI_TYPE_EVENT, event);
    if (!watch.found && ofTheApplication && focusedElementOf(watch.application)) {
        watch.found = true;
        watch.loop->quit();
    }
}

} // namespace

bool waitForFocusedElement(int pid, double timeoutSeconds) {
    // Without the bus joined no application can be asked, and libatspi must not be called.
    if (!joinAccessibilityBus()) {
        return true;
    }
    const auto application = applicationOfPid(pid, getpid());
    if (!application) {
        return true;
    }
    if (focusedElementOf(application.get())) {
        return true;
    }
    if (QCoreApplication::instance() == nullptr || !(timeoutSeconds > 0)) {
        return false;
    }
    QEventLoop loop;
    FocusWatch watch{application.get(), pid, &loop};
    const auto listener = GObjectRef<AtspiEventListener>::adopt(
        atspi_event_listener_new(onFocusEvent, &watch, nullptr));
    for (const auto* type : focusEvents) {
        GErrorSlot error;
        atspi_event_listener_register(listener.get(), type, error.out());
    }
    // The focus may have come between the first look and the listening.
    watch.found = static_cast<bool>(focusedElementOf(application.get()));
    if (!watch.found) {
        QTimer::singleShot(milliseconds(timeoutSeconds), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    for (const auto* type : focusEvents) {
        GErrorSlot error;
        atspi_event_listener_deregister(listener.get(), type, error.out());
    }
    return watch.found;
}

} // namespace velquin
