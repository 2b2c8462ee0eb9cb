#pragma once

#include "platform/ports/Locale.h"

#include <string>
#include <vector>

namespace velquin {

// The languages gettext would use for these variables, most preferred first, as language tags:
// LANGUAGE's list (ignored, as gettext ignores it, under the C locale), then the locale that
// LC_ALL, LC_MESSAGES or LANG names, first set first. "pt_BR.UTF-8" gives "pt-BR"; "C" and
// "POSIX" name no language and are skipped; repeats are dropped.
std::vector<std::string> preferredLanguagesFrom(const std::string& language,
                                                const std::string& lcAll,
                                                const std::string& lcMessages,
                                                const std::string& lang);

// The user's preferred languages from this process's environment, read at each call.
class EnvironmentLocale final : public Locale {
public:
    std::vector<std::string> preferredLanguages() const override;
};

} // namespace velquin
