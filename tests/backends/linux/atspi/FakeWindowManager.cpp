#include "FakeWindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <string>

namespace velquin {

FakeWindowManager::FakeWindowManager(const TestDisplay& display)
    : display_(XOpenDisplay(display.name().c_str())) {}

FakeWindowManager::~FakeWindowManager() {
    XCloseDisplay(display_);
}

FakeWindowManager::WindowId FakeWindowManager::addClient(unsigned long pid,
                                                         const char* windowClass) {
    const Window window =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
    XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&pid), 1);
    std::string instance = "instance";
    std::string className = windowClass;
    XClassHint hint{instance.data(), className.data()};
    XSetClassHint(display_, window, &hint);
    clients_.push_back(window);
    setRootWindows("_NET_CLIENT_LIST", clients_);
    return window;
}

void FakeWindowManager::activate(WindowId window) {
    setRootWindows("_NET_ACTIVE_WINDOW", {window});
}

void FakeWindowManager::focus(WindowId window) {
    XMapWindow(display_, window);
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void FakeWindowManager::announceItself() {
    Window check = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const Atom supporting = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(display_, check, supporting, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&check), 1);
    setRootWindows("_NET_SUPPORTING_WM_CHECK", {check});
}

void FakeWindowManager::setRootWindows(const char* name, std::vector<WindowId> windows) {
    XChangeProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, name, False),
                    XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(windows.data()),
                    static_cast<int>(windows.size()));
    XSync(display_, False);
}

} // namespace velquin
