#pragma once

#include "platform/ports/RunLoop.h"

#include <QObject>
#include <map>

class QTimerEvent;

namespace velquin {

// RunLoop on Qt's event loop of the thread that makes it, which must be the main thread.
class QtRunLoop final : public RunLoop {
public:
    QtRunLoop() = default;
    QtRunLoop(const QtRunLoop&) = delete;
    QtRunLoop& operator=(const QtRunLoop&) = delete;

    TimerId scheduleTimer(double delaySeconds, Task task) override;
    void cancelTimer(TimerId timer) override;
    void post(Task task) override;
    void runFor(double seconds) override;

private:
    // Holds every scheduled timer as one of its own Qt timers: no object is made or deleted per
    // timer, so a timer that fires posts nothing and wakes the loop no further.
    class TimerHost final : public QObject {
    public:
        explicit TimerHost(QtRunLoop& loop)
            : loop_(loop) {}

    protected:
        void timerEvent(QTimerEvent* event) override;

    private:
        QtRunLoop& loop_;
    };

    struct Scheduled {
        int qtTimer = 0;
        Task task;
    };

    void fire(int qtTimer);

    // Receives posted work; queued calls to it die with it.
    QObject mainQueue_;
    TimerHost timerHost_{*this};
    std::map<TimerId, Scheduled> timers_;
    // Qt reuses the numbers of ended timers; ours are never reused.
    std::map<int, TimerId> timerOfQtTimer_;
    TimerId nextTimer_ = 1;
};

} // namespace velquin
