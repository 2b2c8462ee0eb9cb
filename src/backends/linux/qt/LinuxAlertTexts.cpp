#include "backends/linux/qt/LinuxAlertTexts.h"

#include <array>
#include <utility>

namespace velquin {
namespace {

constexpr std::u16string_view paragraphBreak = u"\n\n";

// The consent dialog's directions. On Linux the accessibility bus of the session stands for
// the trusted state; agreeing asks the session to turn it on.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 1> directions{{
    {u"This can be done by going into System Preferences->Security & Privacy->Privacy->"
     u"Accessibility and setting a checkbox near Velquin in the list (if the checkbox is already "
     u"set, please remove it and set it again).",
     u"This can be done by turning on assistive technologies (the accessibility bus) for your "
     u"desktop session: agree below and Velquin asks the session to turn them on, or turn them on "
     u"in your desktop's accessibility settings. Velquin needs an X11 session; it cannot work on "
     u"Wayland."},
}};

std::u16string_view linuxParagraph(std::u16string_view paragraph) {
    for (const auto& [macOS, linux] : directions) {
        if (paragraph == macOS) {
            return linux;
        }
    }
    return paragraph;
}

} // namespace

std::u16string withLinuxDirections(std::u16string_view text) {
    std::u16string shown;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(paragraphBreak, start);
        shown += linuxParagraph(text.substr(start, end - start));
        if (end == std::u16string_view::npos) {
            return shown;
        }
        shown += paragraphBreak;
        start = end + paragraphBreak.size();
    }
}

} // namespace velquin
