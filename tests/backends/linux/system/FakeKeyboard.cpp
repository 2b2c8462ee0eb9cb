#include "FakeKeyboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace velquin {

bool fakeKeys(const std::string& display, const std::vector<std::pair<const char*, bool>>& keys) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) {
        return false;
    }
    bool found = true;
    for (const auto& [name, down] : keys) {
        const KeyCode code = XKeysymToKeycode(connection, XStringToKeysym(name));
        found = found && code != 0;
        if (code != 0) {
            XTestFakeKeyEvent(connection, code, down ? True : False, CurrentTime);
        }
    }
    XSync(connection, False);
    XCloseDisplay(connection);
    return found;
}

} // namespace velquin
