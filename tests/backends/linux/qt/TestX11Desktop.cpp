#include "TestX11Desktop.h"

#include "QtWait.h"

#include <QApplication>
#include <X11/Xlib.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace velquin {
namespace {

// The window manager maps new windows only some time after it has announced itself: a window
// mapped before then stays unmapped. It is ready once it has framed a probe window and shows it;
// a probe that shows unframed was mapped before the window manager took the screen.
bool windowManagerMapsWindows(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) {
        return false;
    }
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display, probe);
    XSync(display, False);
    bool managed = false;
    for (int attempt = 0; attempt < 50 && !managed; ++attempt) {
        XWindowAttributes attributes;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        managed = XGetWindowAttributes(display, probe, &attributes) &&
                  attributes.map_state == IsViewable &&
                  XQueryTree(display, probe, &root, &parent, &children, &count) && parent != root;
        if (children) {
            XFree(children);
        }
        if (!managed) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    XDestroyWindow(display, probe);
    XCloseDisplay(display);
    return managed;
}

int argc = 1;
char name[] = "velquin-desktop-tests";
char* argv[] = {name, nullptr};

} // namespace

void TestX11Desktop::SetUp() {
    display_ = std::make_unique<TestDisplay>();
    setenv("DISPLAY", display_->name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    windowManager_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"openbox"}, display_->environment(), std::chrono::seconds(240));
    application_ = std::make_unique<QApplication>(argc, argv);
    ASSERT_TRUE(waitUntil([&] { return windowManagerMapsWindows(display_->name()); }, 15000))
        << "openbox did not start";
}

void TestX11Desktop::TearDown() {
    application_.reset();
    windowManager_.reset();
    display_.reset();
}

} // namespace velquin

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new velquin::TestX11Desktop);
    return RUN_ALL_TESTS();
}
