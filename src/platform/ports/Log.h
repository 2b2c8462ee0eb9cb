#pragma once

#include <string>
#include <string_view>

namespace velquin {

// Free-text lines to the system log: no levels, no prefixes. Text is UTF-8. Any thread: the
// HTTP session's worker writes too, so an implementation keeps concurrent lines whole.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;
};

} // namespace velquin
