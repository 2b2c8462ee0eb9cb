#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"
#include "platform/services/Text.h"
#include "translate/GoogleTranslateByURL.h"

#include <string_view>

namespace velquin::fuzz {

void translationReply(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    CountingLog log;
    // The reply handler lets only valid UTF-8 through to the parser.
    const auto reply = decodeUtf8(body);
    if (!reply) {
        return;
    }
    std::optional<std::u16string> language;
    const auto translation =
        GoogleTranslateByURL::parseGoogleJSONResponseIntoReadableString(*reply, &language, log);
    const auto again =
        GoogleTranslateByURL::parseGoogleJSONResponseIntoReadableString(*reply, nullptr, log);
    check(translation == again, "the parser gives one answer for one reply");
}

} // namespace velquin::fuzz
