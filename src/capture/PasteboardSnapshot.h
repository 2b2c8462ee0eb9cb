#pragma once

#include "platform/ports/Pasteboard.h"

#include <vector>

namespace velquin {

// The saved contents of a pasteboard: its items in the order it listed them, each with the
// (type, bytes) pairs its types gave, in the item's order, as copies of its own. A type that
// gave no data is left out; an item left with no pairs is kept. Owners, the change count and
// data promised but not produced are not saved.
struct PasteboardSnapshot {
    std::vector<PasteboardItem> items;

    static PasteboardSnapshot save(const Pasteboard& pasteboard);
    // Makes the snapshot's items the pasteboard's contents.
    void restore(Pasteboard& pasteboard) const;
};

} // namespace velquin
