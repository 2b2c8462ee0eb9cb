#pragma once

#include "backends/linux/x11/XcbConnection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velquin {

// Counts the changes of owner of one selection, by anyone, from XFixes notifications read on an
// X connection of its own. Reading the count first waits until the server has sent every
// notification due for the requests already made, so a change this process just made is in it.
class X11SelectionWatch {
public:
    // Empty when the display cannot be reached or lacks XFixes.
    static std::unique_ptr<X11SelectionWatch> open(const std::string& displayName,
                                                   const std::string& selection);

    std::int64_t changes();

private:
    X11SelectionWatch(std::unique_ptr<XcbConnection> x11, std::uint8_t eventBase)
        : x11_(std::move(x11))
        , eventBase_(eventBase) {}

    std::unique_ptr<XcbConnection> x11_;
    std::uint8_t eventBase_;
    std::int64_t changes_ = 0;
};

} // namespace velquin
