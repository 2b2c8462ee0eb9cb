#include "backends/linux/wayland/DataControlPasteboard.h"

#include "backends/linux/qt/ClipboardFormats.h"
#include "backends/linux/wayland/ClipboardMimeTypes.h"

#include <QString>
#include <algorithm>

namespace velquin {
namespace {

std::shared_ptr<const QByteArray> sharedBytes(const PasteboardData& data) {
    return std::make_shared<const QByteArray>(reinterpret_cast<const char*>(data.data()),
                                              static_cast<qsizetype>(data.size()));
}

} // namespace

DataControlPasteboard::DataControlPasteboard(std::shared_ptr<WaylandClientConnection> connection,
                                             std::unique_ptr<DataControlClipboard> clipboard)
    : connection_(std::move(connection))
    , clipboard_(std::move(clipboard)) {}

DataControlPasteboard::~DataControlPasteboard() = default;

void DataControlPasteboard::catchUp() const {
    connection_->dispatchWaiting();
}

std::int64_t DataControlPasteboard::changeCount() const {
    catchUp();
    return clipboard_->selectionChanges();
}

const std::vector<std::string>* DataControlPasteboard::declaration() const {
    const bool current = declaredAt_ >= 0 && clipboard_->ownsSelection() &&
                         clipboard_->selectionChanges() == declaredAt_;
    return current ? &declaredTypes_ : nullptr;
}

std::size_t DataControlPasteboard::itemCount() const {
    return types(0).empty() ? 0 : 1;
}

std::vector<std::string> DataControlPasteboard::types(std::size_t item) const {
    catchUp();
    if (item != 0) {
        return {};
    }
    if (const auto* declared = declaration()) {
        return *declared;
    }
    return savableMimeTypes(clipboard_->offeredTypes());
}

std::optional<PasteboardData> DataControlPasteboard::dataForType(std::size_t item,
                                                                 std::string_view type) const {
    catchUp();
    if (item != 0) {
        return std::nullopt;
    }
    for (const auto& mimeType : mimeTypesToRead(type, clipboard_->offeredTypes())) {
        if (const auto bytes = clipboard_->read(mimeType)) {
            return PasteboardData(bytes->begin(), bytes->end());
        }
    }
    return std::nullopt;
}

std::int64_t DataControlPasteboard::clearContents() {
    declaredAt_ = -1;
    clipboard_->clear();
    return clipboard_->selectionChanges();
}

bool DataControlPasteboard::writeObjects(const std::vector<PasteboardItem>& items) {
    catchUp();
    std::vector<OfferedData> joined;
    if (clipboard_->ownsSelection() && declaration() == nullptr) {
        for (const auto& entry : ownData()) {
            joined.push_back({entry.type, sharedBytes(entry.data)});
        }
    }
    for (const auto& item : items) {
        for (const auto& entry : item.entries) {
            const auto bytes = sharedBytes(entry.data);
            for (const auto& mimeType : mimeTypesForType(entry.type)) {
                const bool present =
                    std::any_of(joined.begin(), joined.end(),
                                [&](const OfferedData& data) { return data.mimeType == mimeType; });
                if (!present) {
                    joined.push_back({mimeType, bytes});
                }
            }
        }
    }
    if (joined.empty()) {
        return true;
    }
    declaredAt_ = -1;
    return clipboard_->offer(std::move(joined));
}

std::int64_t DataControlPasteboard::declareTypes(const std::vector<std::string>& types) {
    std::vector<OfferedData> declared;
    for (const auto& type : types) {
        for (auto& mimeType : mimeTypesForType(type)) {
            declared.push_back({std::move(mimeType), nullptr});
        }
    }
    clipboard_->offer(std::move(declared));
    declaredTypes_ = types;
    declaredAt_ = clipboard_->selectionChanges();
    return declaredAt_;
}

bool DataControlPasteboard::setString(std::u16string_view string, std::string_view type) {
    catchUp();
    const auto* declared = declaration();
    if (declared == nullptr ||
        std::find(declared->begin(), declared->end(), type) == declared->end()) {
        return false;
    }
    // Readers are answered with the data there is when they ask: what is set now is offered
    // at once, under the same selection.
    const auto bytes = std::make_shared<const QByteArray>(
        QString::fromStdU16String(std::u16string(string)).toUtf8());
    for (const auto& mimeType : mimeTypesForType(type)) {
        clipboard_->fill(mimeType, bytes);
    }
    return true;
}

std::optional<std::vector<std::u16string>> DataControlPasteboard::readStrings() const {
    catchUp();
    if (!clipboard_->usable()) {
        return std::nullopt;
    }
    return stringsOfStringType(dataForType(0, PasteboardType::string));
}

std::vector<PasteboardItem::Entry> DataControlPasteboard::ownData() const {
    std::vector<PasteboardItem::Entry> entries;
    if (!clipboard_->ownsSelection()) {
        return entries;
    }
    for (const auto& mimeType : clipboard_->offeredTypes()) {
        if (auto bytes = clipboard_->read(mimeType)) {
            entries.push_back({mimeType, PasteboardData(bytes->begin(), bytes->end())});
        }
    }
    return entries;
}

} // namespace velquin
