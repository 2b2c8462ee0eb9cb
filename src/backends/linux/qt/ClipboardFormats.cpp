#include "backends/linux/qt/ClipboardFormats.h"

#include "platform/ports/Pasteboard.h"

#include <QString>
#include <algorithm>
#include <array>

namespace velquin {
namespace {

constexpr std::array<std::string_view, 6> untransferable{
    "TIMESTAMP", "TARGETS", "MULTIPLE", "SAVE_TARGETS",
    // GTK's is a pointer into the text buffer of the process that copied.
    "GTK_TEXT_BUFFER_CONTENTS",
    // Qt's own image format: Qt offers it again by itself with any image.
    "application/x-qt-image"};

} // namespace

bool isTransferableFormat(std::string_view format) {
    return std::find(untransferable.begin(), untransferable.end(), format) == untransferable.end();
}

std::vector<std::string> formatsForType(std::string_view type) {
    if (type == PasteboardType::string) {
        return {"text/plain;charset=utf-8", "text/plain"};
    }
    return {std::string(type)};
}

std::vector<std::u16string> stringsOfStringType(const std::optional<PasteboardData>& bytes) {
    if (!bytes) {
        return {};
    }
    return {QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()),
                              static_cast<qsizetype>(bytes->size()))
                .toStdU16String()};
}

} // namespace velquin
