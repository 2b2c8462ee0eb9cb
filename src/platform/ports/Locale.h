#pragma once

#include <string>
#include <vector>

namespace velquin {

// Main thread.
class Locale {
public:
    virtual ~Locale() = default;
    // The user's preferred languages, most preferred first, as the system gives them
    // ("en-US", "pt-BR", "zh-Hans-CN", ...).
    virtual std::vector<std::string> preferredLanguages() const = 0;
};

} // namespace velquin
