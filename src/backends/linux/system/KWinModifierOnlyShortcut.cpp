#include "backends/linux/system/KWinModifierOnlyShortcut.h"

#include <vector>

namespace velquin {
namespace {

constexpr std::string_view groupHeader = "[ModifierOnlyShortcuts]";
constexpr std::string_view key = "Control";
constexpr std::string_view immutable = "[$i]";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end == std::string_view::npos ? text.size() : end + 1));
        text.remove_prefix(lines.back().size());
    }
    return lines;
}

std::string entryLine() {
    return std::string(key) + "=" + kwinControlTapCall + "\n";
}

} // namespace

KWinControlTapEdit kwinrcWithControlTap(std::string_view kwinrc) {
    const auto lines = linesOf(kwinrc);
    bool inGroup = false;
    bool groupSeen = false;
    // Where the entry goes when the group has none: after the group's last entry.
    std::size_t insertAfter = 0;
    std::size_t replaceAt = lines.size();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto line = trimmed(lines[index]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // "[$i]" alone before any group locks the whole file.
            if (line == immutable && !groupSeen && index == 0) {
                return {KWinControlTapEdit::Outcome::Locked, {}, {}};
            }
            // "[ModifierOnlyShortcuts][Sub]" is a group of its own.
            const auto rest = line.starts_with(groupHeader) ? line.substr(groupHeader.size())
                                                            : std::string_view("-");
            inGroup = rest.empty() || rest == immutable;
            if (inGroup) {
                if (rest == immutable) {
                    return {KWinControlTapEdit::Outcome::Locked, {}, {}};
                }
                groupSeen = true;
                insertAfter = index + 1;
            }
            continue;
        }
        if (!inGroup) {
            continue;
        }
        insertAfter = index + 1;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const auto name = trimmed(line.substr(0, equals));
        if (!name.starts_with(key)) {
            continue;
        }
        const auto marks = name.substr(key.size());
        if (!marks.empty() && marks.front() != '[') {
            continue; // another key, such as "ControlX"
        }
        if (marks.find(immutable) != std::string_view::npos) {
            return {KWinControlTapEdit::Outcome::Locked, {}, {}};
        }
        if (!marks.empty()) {
            continue; // a localised value: KWin reads the plain one
        }
        const auto value = trimmed(line.substr(equals + 1));
        if (value == kwinControlTapCall) {
            return {KWinControlTapEdit::Outcome::AlreadyThere, {}, {}};
        }
        if (!value.empty()) {
            return {KWinControlTapEdit::Outcome::TakenByAnother, {}, std::string(value)};
        }
        replaceAt = index;
    }

    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index == replaceAt) {
            text += entryLine();
            continue;
        }
        text += lines[index];
        if (groupSeen && replaceAt == lines.size() && index + 1 == insertAfter) {
            if (!text.empty() && text.back() != '\n') {
                text += '\n';
            }
            text += entryLine();
        }
    }
    if (!groupSeen) {
        if (!text.empty() && text.back() != '\n') {
            text += '\n';
        }
        if (!text.empty()) {
            text += '\n';
        }
        text += std::string(groupHeader) + "\n" + entryLine();
    }
    return {KWinControlTapEdit::Outcome::Added, std::move(text), {}};
}

} // namespace velquin
