#include "backends/linux/ui/QtRunLoop.h"

#include "backends/linux/ui/Milliseconds.h"

#include <QEventLoop>
#include <QMetaObject>

namespace velquin {

RunLoop::TimerId QtRunLoop::scheduleTimer(double delaySeconds, Task task) {
    const TimerId id = nextTimer_++;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, &mainQueue_,
                     [this, id, task = std::move(task)] {
                         const auto entry = timers_.find(id);
                         if (entry == timers_.end()) {
                             return;
                         }
                         // The timer is still emitting: it may only go once control is back in the
                         // loop.
                         entry->second.release()->deleteLater();
                         timers_.erase(entry);
                         task();
                     });
    timer->start(milliseconds(delaySeconds));
    timers_.emplace(id, std::move(timer));
    return id;
}

void QtRunLoop::cancelTimer(TimerId timer) {
    timers_.erase(timer);
}

void QtRunLoop::post(Task task) {
    QMetaObject::invokeMethod(&mainQueue_, std::move(task), Qt::QueuedConnection);
}

void QtRunLoop::runFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds(seconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace velquin
