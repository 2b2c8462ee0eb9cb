#include "translate/LanguageGuess.h"

#include <algorithm>
// clang-format off
// The detector's header uses FILE without including its header.
#include <cstdio>
#include <cld2/public/compact_lang_det.h>
// clang-format on

namespace velquin {

std::vector<std::string> guessLanguages(std::string_view text) {
    // The detector takes an int length and valid UTF-8; the first megabyte, cut between two
    // characters, says enough.
    std::size_t length = std::min<std::size_t>(text.size(), 1 << 20);
    while (length > 0 && length < text.size() &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    CLD2::Language top3[3];
    int percents[3];
    int textBytes = 0;
    bool reliable = false;
    CLD2::ExtDetectLanguageSummary(text.data(), static_cast<int>(length), true, top3, percents,
                                   &textBytes, &reliable);
    std::vector<std::string> guesses;
    for (int i = 0; i < 3; ++i) {
        if (top3[i] == CLD2::UNKNOWN_LANGUAGE || top3[i] == CLD2::TG_UNKNOWN_LANGUAGE ||
            percents[i] == 0) {
            continue;
        }
        std::string code = CLD2::LanguageCode(top3[i]);
        if (std::find(guesses.begin(), guesses.end(), code) == guesses.end()) {
            guesses.push_back(std::move(code));
        }
    }
    return guesses;
}

} // namespace velquin
