#pragma once

#include <X11/Xlib.h>
#include <chrono>
#include <optional>
#include <string>

namespace velquin {

// The smallest XEmbed system tray: owns the screen's tray selection, announces itself as tray
// hosts do, and notes the first window that asks to dock. It embeds nothing.
class TinyTrayHost {
public:
    explicit TinyTrayHost(const std::string& displayName);
    ~TinyTrayHost();
    TinyTrayHost(const TinyTrayHost&) = delete;
    TinyTrayHost& operator=(const TinyTrayHost&) = delete;

    // The window that asked to dock within `wait`; empty when none did.
    std::optional<Window> waitForDockRequest(std::chrono::milliseconds wait);

private:
    Display* display_ = nullptr;
    Window window_ = 0;
    Atom opcode_ = 0;
};

} // namespace velquin
