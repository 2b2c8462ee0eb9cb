#include "backends/linux/system/EnvironmentLocale.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(EnvironmentLocaleTest, GivesGettextsLanguagesAsTags) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::vector<std::string> languages;
    };
    const Case cases[] = {
        {"", "", "", "pt_BR.UTF-8", {"pt-BR"}},
        {"", "", "de_DE.UTF-8", "pt_BR.UTF-8", {"de-DE"}},
        {"", "fr_CA", "de_DE.UTF-8", "pt_BR.UTF-8", {"fr-CA"}},
        {"sv:nb_NO::de_DE", "", "", "de_DE.UTF-8", {"sv", "nb-NO", "de-DE"}},
        {"sr@latin", "", "", "sr_RS.UTF-8@latin", {"sr", "sr-RS"}},
        {"de", "", "", "C.UTF-8", {}},
        {"", "POSIX", "", "en_US.UTF-8", {}},
        {"", "", "", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(preferredLanguagesFrom(c.language, c.lcAll, c.lcMessages, c.lang), c.languages)
            << c.language << " " << c.lcAll << " " << c.lcMessages << " " << c.lang;
    }
}

} // namespace
} // namespace velquin
