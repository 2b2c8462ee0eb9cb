#pragma once

#include "platform/RunLoop.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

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
    // Receives posted work; queued calls to it die with it.
    QObject mainQueue_;
    std::map<TimerId, std::unique_ptr<QTimer>> timers_;
    TimerId nextTimer_ = 1;
};

} // namespace velquin
