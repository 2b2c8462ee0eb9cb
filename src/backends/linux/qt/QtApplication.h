#pragma once

#include "platform/ports/Application.h"

#include <QApplication>

namespace velquin {

// A window of the backend's own, such as the status menu's, that comes forward only when it is
// shown: the windows the program brings forward by activating the application go above it.
inline constexpr char leftBehindOnActivationProperty[] = "velquinLeftBehindOnActivation";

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
