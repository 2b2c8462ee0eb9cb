#include "backends/linux/qt/QtRunLoop.h"

#include "backends/linux/qt/Milliseconds.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <QTimerEvent>

namespace velquin {

void QtRunLoop::TimerHost::timerEvent(QTimerEvent* event) {
    loop_.fire(event->timerId());
}

RunLoop::TimerId QtRunLoop::scheduleTimer(double delaySeconds, Task task) {
    const TimerId id = nextTimer_++;
    const int qtTimer = timerHost_.startTimer(milliseconds(delaySeconds), Qt::PreciseTimer);
    timers_.emplace(id, Scheduled{qtTimer, std::move(task)});
    timerOfQtTimer_.emplace(qtTimer, id);
    return id;
}

void QtRunLoop::cancelTimer(TimerId timer) {
    const auto entry = timers_.find(timer);
    if (entry == timers_.end()) {
        return;
    }
    timerHost_.killTimer(entry->second.qtTimer);
    timerOfQtTimer_.erase(entry->second.qtTimer);
    timers_.erase(entry);
}

void QtRunLoop::fire(int qtTimer) {
    const auto owner = timerOfQtTimer_.find(qtTimer);
    if (owner == timerOfQtTimer_.end()) {
        return;
    }
    const auto entry = timers_.find(owner->second);
    // Gone before it runs: the task may schedule or cancel timers, its own among them.
    timerHost_.killTimer(qtTimer);
    timerOfQtTimer_.erase(owner);
    const Task task = std::move(entry->second.task);
    timers_.erase(entry);
    task();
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
