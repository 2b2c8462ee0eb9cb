#include "translate/TranslationAddress.h"

#include "translate/UrlEncode.h"

namespace velquin {

std::string translationAddress(std::string_view host, std::string_view client,
                               std::string_view targetLanguage, std::u16string_view text) {
    const std::string encodedText = urlEncode(text);
    std::string address;
    address.reserve(64 + host.size() + client.size() + targetLanguage.size() + encodedText.size());
    address.append("https://")
        .append(host)
        .append("/translate_a/single?client=")
        .append(client)
        .append("&sl=")
        .append("auto")
        .append("&tl=")
        .append(targetLanguage)
        .append("&dt=t&q=")
        .append(encodedText);
    return address;
}

} // namespace velquin
