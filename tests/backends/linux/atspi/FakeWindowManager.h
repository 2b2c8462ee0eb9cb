#pragma once

#include "TestDesktop.h"

#include <vector>

// Xlib's own declaration; its header would bring macros that clash with the tests' names.
typedef struct _XDisplay Display;

namespace velquin {

// Plays the window manager on a test display: client windows with a process and a class,
// listed on the root, one of them active.
class FakeWindowManager {
public:
    using WindowId = unsigned long;

    explicit FakeWindowManager(const TestDisplay& display);
    ~FakeWindowManager();
    FakeWindowManager(const FakeWindowManager&) = delete;
    FakeWindowManager& operator=(const FakeWindowManager&) = delete;

    WindowId addClient(unsigned long pid, const char* windowClass);
    void activate(WindowId window);
    // Shows the client and gives it the X input focus, as a window manager would on a click.
    void focus(WindowId window);
    // Names a check window on the root the way a running window manager does.
    void announceItself();

private:
    void setRootWindows(const char* name, std::vector<WindowId> windows);

    Display* display_;
    std::vector<WindowId> clients_;
};

} // namespace velquin
