#pragma once

#include "platform/ports/Application.h"

#include <QApplication>

namespace velquin {

// Application on the process's QApplication, which must outlive it.
class QtApplication final : public Application {
public:
    explicit QtApplication(QApplication& application)
        : application_(application) {}

    // Launching finishes once the event loop runs, so that start-up may run nested loops and
    // modal dialogs. `applicationWillTerminate` runs when the loop has ended, before returning.
    void run(ApplicationDelegate& delegate) override;
    void activateIgnoringOtherApps(bool ignoringOtherApps) override;
    void terminate() override;

private:
    QApplication& application_;
};

} // namespace velquin
