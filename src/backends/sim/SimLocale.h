#pragma once

#include "platform/ports/Locale.h"

namespace velquin {

class SimLocale final : public Locale {
public:
    std::vector<std::string> preferredLanguages() const override { return preferredLanguages_; }
    void setPreferredLanguages(std::vector<std::string> languages) {
        preferredLanguages_ = std::move(languages);
    }

private:
    std::vector<std::string> preferredLanguages_{"en"};
};

} // namespace velquin
