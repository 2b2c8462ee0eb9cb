// Input that KWin itself delivers, for the desktop tests: keys and the pointer through
// org_kde_kwin_fake_input, which KWin grants only to a program whose desktop entry lists it in
// X-KDE-Wayland-Interfaces. Reads commands from standard input, one a line, and answers each with
// "ok" once KWin has handled it (or "error: ..."):
//   down KEY | up KEY      KEY: a name below or an evdev key code
//   move X Y               the pointer to X,Y of the screen
//   press BUTTON | release BUTTON   left, middle or right
//   sleep MILLISECONDS
// Every key and button still held is released on end of input, on TERM, INT and HUP, and on any
// error: a key held by a fake device that goes away stays held in KWin.
#include "fake-input-client-protocol.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <linux/input-event-codes.h>
#include <map>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <wayland-client.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

const std::map<std::string, unsigned> keyCodes = {
    {"Control_L", KEY_LEFTCTRL},
    {"Control_R", KEY_RIGHTCTRL},
    {"Alt_L", KEY_LEFTALT},
    {"Alt_R", KEY_RIGHTALT},
    {"Shift_L", KEY_LEFTSHIFT},
    {"Super_L", KEY_LEFTMETA},
    {"space", KEY_SPACE},
    {"Return", KEY_ENTER},
    {"Escape", KEY_ESC},
    {"BackSpace", KEY_BACKSPACE},
    {"Delete", KEY_DELETE},
    {"End", KEY_END},
    {"Home", KEY_HOME},
    {"Left", KEY_LEFT},
    {"Right", KEY_RIGHT},
    {"a", KEY_A},
    {"c", KEY_C},
    {"v", KEY_V},
    {"x", KEY_X},
};

const std::map<std::string, unsigned> buttonCodes = {
    {"left", BTN_LEFT}, {"middle", BTN_MIDDLE}, {"right", BTN_RIGHT}};

struct Globals {
    org_kde_kwin_fake_input* fakeInput = nullptr;
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        // Version 4 brings keys; 3 the absolute pointer.
        static_cast<Globals*>(data)->fakeInput =
            static_cast<org_kde_kwin_fake_input*>(wl_registry_bind(
                registry, name, &org_kde_kwin_fake_input_interface, version < 4 ? version : 4));
    }
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {announced, withdrawn};

bool parseCode(const std::map<std::string, unsigned>& names, const std::string& word,
               unsigned& code) {
    if (const auto found = names.find(word); found != names.end()) {
        code = found->second;
        return true;
    }
    char* end = nullptr;
    const auto number = std::strtoul(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || number > KEY_MAX) {
        return false;
    }
    code = static_cast<unsigned>(number);
    return true;
}

class FakeInput {
public:
    FakeInput(wl_display* display, org_kde_kwin_fake_input* input)
        : display_(display)
        , input_(input) {}

    // An error text, or empty once KWin has handled the command.
    std::string run(const std::string& line) {
        std::istringstream words(line);
        std::string verb, first, second;
        words >> verb >> first >> second;
        unsigned code = 0;
        if ((verb == "down" || verb == "up") && parseCode(keyCodes, first, code)) {
            key(code, verb == "down");
        } else if ((verb == "press" || verb == "release") && parseCode(buttonCodes, first, code)) {
            button(code, verb == "press");
        } else if (verb == "move" && !first.empty() && !second.empty()) {
            org_kde_kwin_fake_input_pointer_motion_absolute(
                input_, wl_fixed_from_double(std::atof(first.c_str())),
                wl_fixed_from_double(std::atof(second.c_str())));
        } else if (verb == "sleep" && !first.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(first.c_str())));
        } else {
            return "cannot read '" + line + "'";
        }
        return wl_display_roundtrip(display_) < 0 ? "the connection to the compositor broke" : "";
    }

    void releaseAll() {
        for (const auto code : heldKeys_) {
            org_kde_kwin_fake_input_keyboard_key(input_, code, WL_KEYBOARD_KEY_STATE_RELEASED);
        }
        for (const auto code : heldButtons_) {
            org_kde_kwin_fake_input_button(input_, code, WL_POINTER_BUTTON_STATE_RELEASED);
        }
        heldKeys_.clear();
        heldButtons_.clear();
        wl_display_roundtrip(display_);
    }

private:
    void key(unsigned code, bool down) {
        org_kde_kwin_fake_input_keyboard_key(
            input_, code, down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        down ? void(heldKeys_.insert(code)) : void(heldKeys_.erase(code));
    }

    void button(unsigned code, bool down) {
        org_kde_kwin_fake_input_button(input_, code,
                                       down ? WL_POINTER_BUTTON_STATE_PRESSED
                                            : WL_POINTER_BUTTON_STATE_RELEASED);
        down ? void(heldButtons_.insert(code)) : void(heldButtons_.erase(code));
    }

    wl_display* display_;
    org_kde_kwin_fake_input* input_;
    std::set<unsigned> heldKeys_;
    std::set<unsigned> heldButtons_;
};

// One line of standard input, or false at its end or when a stop was asked for.
bool readLine(std::string& line) {
    line.clear();
    while (stopRequested == 0) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&input, 1, 100);
        if (ready < 0 && errno != EINTR) {
            return false;
        }
        if (ready <= 0) {
            continue;
        }
        char c = 0;
        const auto got = read(STDIN_FILENO, &c, 1);
        if (got <= 0) {
            return false;
        }
        if (c == '\n') {
            return true;
        }
        line += c;
    }
    return false;
}

} // namespace

int main() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
        sigaction(signal, &action, nullptr);
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("error: no Wayland display\n", stdout);
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.fakeInput == nullptr) {
        std::fputs("error: the compositor offers no org_kde_kwin_fake_input to this program\n",
                   stdout);
        wl_display_disconnect(display);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(globals.fakeInput, "Velquin desktop tests",
                                         "input for the desktop tests");
    wl_display_roundtrip(display);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);

    FakeInput input(display, globals.fakeInput);
    std::string line;
    int status = 0;
    while (readLine(line)) {
        if (line.empty()) {
            continue;
        }
        const auto failure = input.run(line);
        std::fputs(failure.empty() ? "ok\n" : ("error: " + failure + "\n").c_str(), stdout);
        if (std::fflush(stdout) != 0) {
            status = 1;
            break;
        }
    }
    input.releaseAll();
    org_kde_kwin_fake_input_destroy(globals.fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
