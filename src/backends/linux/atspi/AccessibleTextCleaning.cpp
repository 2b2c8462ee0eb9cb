#include "backends/linux/atspi/AccessibleTextCleaning.h"

#include <QString>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cctype>
#include <iterator>

namespace velquin {
namespace {

constexpr std::string_view objectReplacementCharacter = "\xEF\xBF\xBC";

// Tags that open rich text in practice; a text that merely mentions "<" stays as it is.
constexpr std::string_view openingTags[] = {
    "!doctype", "html", "qt", "body", "p",  "div", "span", "font", "b",     "i",   "u",  "em",
    "strong",   "a",    "br", "h1",   "h2", "h3",  "ul",   "ol",   "table", "pre", "tt", "center"};

bool startsWithTag(std::string_view text, std::string_view tag) {
    if (text.size() <= tag.size() ||
        !std::equal(tag.begin(), tag.end(), text.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        })) {
        return false;
    }
    const char next = text[tag.size()];
    return next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next));
}

std::string withoutObjectReplacements(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const auto found = text.find(objectReplacementCharacter, position);
        result.append(text.substr(position, found - position));
        if (found == std::string_view::npos) {
            break;
        }
        position = found + objectReplacementCharacter.size();
    }
    return result;
}

// Qt's own reading of rich text, the one its tooltips are drawn with.
std::string plainTextOf(const std::string& markup) {
    const auto html = QString::fromUtf8(markup.data(), static_cast<qsizetype>(markup.size()));
    auto plain = QTextDocumentFragment::fromHtml(html).toPlainText();
    plain.replace(QChar::Nbsp, QLatin1Char(' '));
    return plain.trimmed().toStdString();
}

} // namespace

bool looksLikeMarkup(std::string_view text) {
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text[start] != '<') {
        return false;
    }
    const auto rest = text.substr(start + 1);
    return std::any_of(std::begin(openingTags), std::end(openingTags),
                       [rest](std::string_view tag) { return startsWithTag(rest, tag); });
}

std::string cleanAccessibleText(std::string_view text) {
    auto cleaned = withoutObjectReplacements(text);
    return looksLikeMarkup(cleaned) ? plainTextOf(cleaned) : cleaned;
}

} // namespace velquin
