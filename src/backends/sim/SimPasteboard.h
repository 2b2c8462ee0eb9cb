#pragma once

#include "platform/ports/Pasteboard.h"

#include <optional>
#include <string>
#include <vector>

namespace velquin {

// A type an item offers; no data means that the application which wrote the item cannot
// produce it when asked.
struct SimPasteboardEntry {
    std::string type;
    std::optional<PasteboardData> data;
    friend bool operator==(const SimPasteboardEntry&, const SimPasteboardEntry&) = default;
};
using SimPasteboardItem = std::vector<SimPasteboardEntry>;

// The general pasteboard in memory. Text is read from items offering the plain-text type with
// valid UTF-8 bytes.
class SimPasteboard final : public Pasteboard {
public:
    std::int64_t changeCount() const override { return changeCount_; }
    std::size_t itemCount() const override { return items_.size(); }
    std::vector<std::string> types(std::size_t item) const override;
    std::optional<PasteboardData> dataForType(std::size_t item,
                                              std::string_view type) const override;
    std::int64_t clearContents() override;
    bool writeObjects(const std::vector<PasteboardItem>& items) override;
    std::int64_t declareTypes(const std::vector<std::string>& types) override;
    bool setString(std::u16string_view string, std::string_view type) override;
    std::optional<std::vector<std::u16string>> readStrings() const override;

    // What another application does when it copies: clears, then writes `items`.
    void writeAsAnotherApplication(std::vector<SimPasteboardItem> items);
    static SimPasteboardItem stringItem(std::u16string_view string);

    const std::vector<SimPasteboardItem>& items() const { return items_; }

private:
    std::int64_t changeCount_ = 0;
    std::vector<SimPasteboardItem> items_;
};

} // namespace velquin
