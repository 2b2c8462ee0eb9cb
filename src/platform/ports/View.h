#pragma once

namespace velquin {

// A piece of window content that the product hands from one platform object to another (a
// window's content view, a popover's content). Its drawing is the backend's.
// Main thread.
class View {
public:
    virtual ~View() = default;
};

} // namespace velquin
