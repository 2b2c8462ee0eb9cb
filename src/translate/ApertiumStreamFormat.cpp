#include "translate/ApertiumStreamFormat.h"

namespace velquin {
namespace {

constexpr std::string_view reserved = "\\^$/[]{}<>@";
constexpr std::string_view whitespace = " \t\n\r\f\v";
// A stop the way in adds before a blank; the way back removes it with the empty blank.
constexpr std::string_view addedStop = ".[]";

} // namespace

std::string toApertiumStream(std::string_view text) {
    std::string stream;
    stream.reserve(text.size() + text.size() / 8 + addedStop.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (whitespace.find(c) != std::string_view::npos) {
            const auto end = text.find_first_not_of(whitespace, i);
            const auto run = text.substr(i, end == std::string_view::npos ? end : end - i);
            i += run.size();
            if (run == " ") {
                stream += ' ';
                continue;
            }
            if (run.find('\n') != std::string_view::npos) {
                stream += addedStop;
            }
            stream.append("[").append(run).append("]");
            continue;
        }
        if (reserved.find(c) != std::string_view::npos) {
            stream += '\\';
        }
        if (c == '~') {
            // Apertium treats a tilde between words specially; as a blank it passes unchanged.
            stream += "[~]";
        } else {
            stream += c;
        }
        ++i;
    }
    stream += addedStop;
    return stream;
}

std::string fromApertiumStream(std::string_view stream) {
    std::string text;
    text.reserve(stream.size());
    bool inBlank = false;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        const char c = stream[i];
        if (c == '\\' && i + 1 < stream.size()) {
            text += stream[++i];
        } else if (!inBlank && stream.substr(i, addedStop.size()) == addedStop) {
            i += addedStop.size() - 1;
        } else if (!inBlank && c == '[') {
            inBlank = true;
        } else if (inBlank && c == ']') {
            inBlank = false;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace velquin
