#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct _XDisplay;

namespace velquin {

// Counts the changes of owner of one selection, by anyone, from XFixes notifications read on an
// X connection of its own. Reading the count first waits until the server has sent every
// notification due for the requests already made, so a change this process just made is in it.
class X11SelectionWatch {
public:
    // Empty when the display cannot be reached or lacks XFixes.
    static std::unique_ptr<X11SelectionWatch> open(const std::string& displayName,
                                                   const std::string& selection);
    ~X11SelectionWatch();
    X11SelectionWatch(const X11SelectionWatch&) = delete;
    X11SelectionWatch& operator=(const X11SelectionWatch&) = delete;

    std::int64_t changes();

private:
    X11SelectionWatch(_XDisplay* display, int eventBase)
        : display_(display)
        , eventBase_(eventBase) {}

    _XDisplay* display_;
    int eventBase_;
    std::int64_t changes_ = 0;
};

} // namespace velquin
