#pragma once

#include <string>
#include <string_view>

namespace velquin {

// Free-text lines to the system log: no levels, no prefixes. Text is UTF-8.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;
};

} // namespace velquin
