#pragma once

#include "backends/linux/wayland/DataControlClipboard.h"
#include "backends/linux/wayland/WaylandClientConnection.h"
#include "platform/ports/Pasteboard.h"

#include <memory>
#include <string>
#include <vector>

namespace velquin {

// The general pasteboard as the Wayland seat's clipboard, through data control: read and set
// without a window of this process or the keyboard focus. The clipboard holds at most one item:
// every MIME type its owner offers that another client can offer again, each read within
// limits, so that a type its owner cannot produce, or not in time, is missing and the others are
// not. Written items are joined into one item that takes the place of what the clipboard held.
// The change count rises at each new selection, this process's own included. Main thread.
class DataControlPasteboard final : public Pasteboard {
public:
    DataControlPasteboard(std::shared_ptr<WaylandClientConnection> connection,
                          std::unique_ptr<DataControlClipboard> clipboard);
    ~DataControlPasteboard() override;
    DataControlPasteboard(const DataControlPasteboard&) = delete;
    DataControlPasteboard& operator=(const DataControlPasteboard&) = delete;

    std::int64_t changeCount() const override;
    std::size_t itemCount() const override;
    std::vector<std::string> types(std::size_t item) const override;
    std::optional<PasteboardData> dataForType(std::size_t item,
                                              std::string_view type) const override;
    std::int64_t clearContents() override;
    bool writeObjects(const std::vector<PasteboardItem>& items) override;
    std::int64_t declareTypes(const std::vector<std::string>& types) override;
    bool setString(std::u16string_view string, std::string_view type) override;
    std::optional<std::vector<std::u16string>> readStrings() const override;

    // This process offers the clipboard's data now: it empties when this process exits.
    bool ownsClipboard() const { return clipboard_->ownsSelection(); }
    // The data this process offers, for handing over at exit.
    std::vector<PasteboardItem::Entry> ownData() const;

private:
    // The types of the last declaration, while the clipboard still holds what it declared.
    const std::vector<std::string>* declaration() const;
    // Events that came while nothing waited for them (a new selection) are taken into account.
    void catchUp() const;

    std::shared_ptr<WaylandClientConnection> connection_;
    std::unique_ptr<DataControlClipboard> clipboard_;
    std::vector<std::string> declaredTypes_;
    // The change count the declaration made; a later change ends it.
    std::int64_t declaredAt_ = -1;
};

} // namespace velquin
