#include "backends/sim/SimPasteboard.h"

#include "platform/services/Text.h"

#include <algorithm>

namespace velquin {
namespace {

PasteboardData utf8Bytes(std::u16string_view string) {
    const auto utf8 = toUtf8(string);
    return PasteboardData(utf8.begin(), utf8.end());
}

} // namespace

std::vector<std::string> SimPasteboard::types(std::size_t item) const {
    std::vector<std::string> result;
    if (item < items_.size()) {
        for (const auto& entry : items_[item]) {
            result.push_back(entry.type);
        }
    }
    return result;
}

std::optional<PasteboardData> SimPasteboard::dataForType(std::size_t item,
                                                         std::string_view type) const {
    if (item >= items_.size()) {
        return std::nullopt;
    }
    const auto& entries = items_[item];
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [type](const SimPasteboardEntry& e) { return e.type == type; });
    return entry == entries.end() ? std::nullopt : entry->data;
}

std::int64_t SimPasteboard::clearContents() {
    items_.clear();
    return ++changeCount_;
}

bool SimPasteboard::writeObjects(const std::vector<PasteboardItem>& items) {
    for (const auto& item : items) {
        SimPasteboardItem written;
        for (const auto& entry : item.entries) {
            written.push_back({entry.type, entry.data});
        }
        items_.push_back(std::move(written));
    }
    return true;
}

std::int64_t SimPasteboard::declareTypes(const std::vector<std::string>& types) {
    items_.clear();
    SimPasteboardItem declared;
    for (const auto& type : types) {
        declared.push_back({type, std::nullopt});
    }
    items_.push_back(std::move(declared));
    return ++changeCount_;
}

bool SimPasteboard::setString(std::u16string_view string, std::string_view type) {
    if (items_.empty()) {
        return false;
    }
    for (auto& entry : items_.front()) {
        if (entry.type == type) {
            entry.data = utf8Bytes(string);
            return true;
        }
    }
    return false;
}

std::optional<std::vector<std::u16string>> SimPasteboard::readStrings() const {
    std::vector<std::u16string> strings;
    for (std::size_t item = 0; item < items_.size(); ++item) {
        const auto data = dataForType(item, PasteboardType::string);
        if (!data) {
            continue;
        }
        if (auto string = decodeUtf8(
                std::string_view(reinterpret_cast<const char*>(data->data()), data->size()))) {
            strings.push_back(std::move(*string));
        }
    }
    return strings;
}

void SimPasteboard::writeAsAnotherApplication(std::vector<SimPasteboardItem> items) {
    clearContents();
    items_ = std::move(items);
}

SimPasteboardItem SimPasteboard::stringItem(std::u16string_view string) {
    return {{PasteboardType::string, utf8Bytes(string)}};
}

} // namespace velquin
