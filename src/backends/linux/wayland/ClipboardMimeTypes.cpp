#include "backends/linux/wayland/ClipboardMimeTypes.h"

#include "platform/ports/Pasteboard.h"

#include <algorithm>
#include <array>

namespace velquin {
namespace {

constexpr std::array<std::string_view, 6> unsavable{
    "TIMESTAMP", "TARGETS", "MULTIPLE", "SAVE_TARGETS",
    // GTK's is a pointer into the text buffer of the process that copied.
    "GTK_TEXT_BUFFER_CONTENTS",
    // Qt's own image type: Qt offers it again by itself with any image.
    "application/x-qt-image"};

// UTF-8 first; text/plain is UTF-8 for the toolkits that offer it on Wayland.
constexpr std::array<std::string_view, 4> textMimeTypes{"text/plain;charset=utf-8", "UTF8_STRING",
                                                        "text/plain", "TEXT"};

bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

std::vector<std::string> savableMimeTypes(const std::vector<std::string>& offered) {
    std::vector<std::string> savable;
    for (const auto& type : offered) {
        if (!type.empty() && !contains(savable, type) &&
            std::find(unsavable.begin(), unsavable.end(), type) == unsavable.end()) {
            savable.push_back(type);
        }
    }
    return savable;
}

std::vector<std::string> mimeTypesForType(std::string_view type) {
    if (type == PasteboardType::string) {
        return {textMimeTypes.begin(), textMimeTypes.end()};
    }
    return {std::string(type)};
}

std::vector<std::string> mimeTypesToRead(std::string_view type,
                                         const std::vector<std::string>& offered) {
    std::vector<std::string> toRead;
    for (const auto& candidate : mimeTypesForType(type)) {
        if (contains(offered, candidate)) {
            toRead.push_back(candidate);
        }
    }
    return toRead;
}

} // namespace velquin
