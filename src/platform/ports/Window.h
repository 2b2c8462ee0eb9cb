#pragma once

#include "platform/ports/AttributedString.h"
#include "platform/ports/Geometry.h"
#include "platform/ports/View.h"

#include <cstdint>
#include <memory>

namespace velquin {

namespace WindowStyleMask {
// No title bar and no controls.
inline constexpr std::uint64_t TexturedBackground = 256;
} // namespace WindowStyleMask

enum class BackingStoreType { Retained = 0, Buffered = 2 };

namespace WindowLevel {
// Above the windows of every application.
inline constexpr int ScreenSaver = 1000;
} // namespace WindowLevel

// A window of this application. It lives while the product holds it. Main thread only.
class Window {
public:
    virtual ~Window() = default;
    virtual void setBackgroundColor(NamedColor color) = 0;
    virtual void setOpaque(bool opaque) = 0;
    virtual void setReleasedWhenClosed(bool released) = 0;
    virtual void setAlphaValue(double alpha) = 0;
    virtual void setLevel(int level) = 0;
    // Makes it the key window and puts it in front of the others at its level; the application
    // is not activated for it.
    virtual void makeKeyAndOrderFront() = 0;
    virtual void orderOut() = 0;
    // Lives as long as the window.
    virtual View& contentView() = 0;
};

class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // `contentRect` in global screen coordinates.
    virtual std::shared_ptr<Window> createWindow(Rect contentRect, std::uint64_t styleMask,
                                                 BackingStoreType backing, bool defer) = 0;
};

} // namespace velquin
