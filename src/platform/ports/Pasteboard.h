#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velquin {

using PasteboardData = std::vector<std::uint8_t>;

namespace PasteboardType {
// Plain text, as UTF-8 bytes.
inline constexpr char string[] = "public.utf8-plain-text";
} // namespace PasteboardType

// An item to write: (type, bytes) pairs in the order the item offers them.
struct PasteboardItem {
    struct Entry {
        std::string type;
        PasteboardData data;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    std::vector<Entry> entries;

    void setData(std::string type, PasteboardData data) {
        entries.push_back({std::move(type), std::move(data)});
    }
    friend bool operator==(const PasteboardItem&, const PasteboardItem&) = default;
};

// The general pasteboard, shared with every application: any of them may change it between two
// calls. Items are addressed by their position in the current contents. Main thread only.
// Reading another application's data, and taking ownership, may handle events while it waits
// for the owner (a bounded wait): timers and main-queue work can run inside these calls.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // Rises each time the contents are cleared or declared anew, by anyone.
    virtual std::int64_t changeCount() const = 0;

    virtual std::size_t itemCount() const = 0;
    // The types item `item` offers, in its order; none for a position past the end.
    virtual std::vector<std::string> types(std::size_t item) const = 0;
    // No value when the application that wrote the item cannot produce data for `type`.
    virtual std::optional<PasteboardData> dataForType(std::size_t item,
                                                      std::string_view type) const = 0;

    // Empties the pasteboard and makes this process its owner. Returns the new change count.
    virtual std::int64_t clearContents() = 0;
    // Appends `items` after the current ones. False when the pasteboard refused them.
    virtual bool writeObjects(const std::vector<PasteboardItem>& items) = 0;
    // Empties the pasteboard and declares one item offering `types`, with no owner to produce
    // their data later: only data set with `setString` is there. Returns the new change count.
    virtual std::int64_t declareTypes(const std::vector<std::string>& types) = 0;
    // Sets `string` for a type that was declared. False for a type that was not.
    virtual bool setString(std::u16string_view string, std::string_view type) = 0;

    // The items that can be read as text, in order: possibly none, or no list when reading
    // failed.
    virtual std::optional<std::vector<std::u16string>> readStrings() const = 0;
};

} // namespace velquin
