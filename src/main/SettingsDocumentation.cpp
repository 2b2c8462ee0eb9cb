#include "SettingsDocumentation.h"

#include <cctype>
#include <string>
#include <string_view>

namespace velquin {
namespace {

// Text as roff prints it: a backslash is its escape character.
std::string roffText(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character == '\\' ? std::string("\\e") : std::string(1, character);
    }
    return escaped;
}

// A value written out as the file has it: its hyphens are minus signs, not word breaks.
std::string roffLiteral(std::string_view text) {
    std::string escaped;
    for (const char character : roffText(text)) {
        escaped += character == '-' ? std::string("\\-") : std::string(1, character);
    }
    return escaped;
}

// A text line must not begin with a control character, which would make it a request.
std::string roffLine(std::string line) {
    if (!line.empty() && (line.front() == '.' || line.front() == '\'')) {
        line.insert(0, "\\&");
    }
    return line;
}

std::string sentence(std::string text) {
    if (!text.empty()) {
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    }
    return text + ".";
}

} // namespace

void printSettingsMembers(std::ostream& out, std::span<const SettingsMemberLine> lines) {
    for (const auto& line : lines) {
        out << "  \"" << line.name << "\": " << line.value << "  " << line.meaning << "\n";
    }
}

void printSettingsMembersRoff(std::ostream& out, std::span<const SettingsMemberLine> lines) {
    for (const auto& line : lines) {
        out << ".TP\n"
            << "\\fB" << roffLiteral(line.name) << "\\fR " << roffLiteral(line.value) << "\n"
            << roffLine(roffText(sentence(line.meaning))) << "\n";
    }
}

} // namespace velquin
