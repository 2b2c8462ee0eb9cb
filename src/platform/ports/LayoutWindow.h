#pragma once

namespace velquin {

// A window of this application made from a layout resource. It lives while the product holds
// it; closing hides it and keeps it for another showing. Main thread only.
class LayoutWindow {
public:
    virtual ~LayoutWindow() = default;
    virtual bool isVisible() const = 0;
    // Shows it in front as the key window.
    virtual void makeKeyAndOrderFront() = 0;
    // A visible window is hidden; a key window stops being key first.
    virtual void close() = 0;
};

} // namespace velquin
