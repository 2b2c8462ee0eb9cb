#include "capture/PasteboardSnapshot.h"

namespace velquin {

PasteboardSnapshot PasteboardSnapshot::save(const Pasteboard& pasteboard) {
    PasteboardSnapshot snapshot;
    const auto itemCount = pasteboard.itemCount();
    for (std::size_t index = 0; index < itemCount; ++index) {
        PasteboardItem item;
        for (auto& type : pasteboard.types(index)) {
            if (auto data = pasteboard.dataForType(index, type)) {
                item.setData(std::move(type), std::move(*data));
            }
        }
        snapshot.items.push_back(std::move(item));
    }
    return snapshot;
}

void PasteboardSnapshot::restore(Pasteboard& pasteboard) const {
    pasteboard.clearContents();
    pasteboard.writeObjects(items);
}

} // namespace velquin
