#pragma once

#include "backends/linux/qt/ClipboardHandover.h"
#include "backends/linux/wayland/DataControlClipboard.h"
#include "backends/linux/wayland/DataControlPasteboard.h"
#include "platform/ports/Log.h"

#include <QMimeData>
#include <functional>
#include <memory>
#include <string>

namespace velquin {

// Call when this process is about to exit, its event loop ended: the Wayland clipboard that
// data control offers empties when its owner disconnects, and this process owns it after putting
// back what another application had copied. Hands every type to the keeper (`keeper.clipboard`
// is made Wayland's) only when this process owns the clipboard. Main thread.
ClipboardHandover handOverWaylandClipboardBeforeExit(Log& log, ClipboardKeeper keeper,
                                                     const DataControlPasteboard& pasteboard);

// The keeper's side: offers `contents` on the Wayland clipboard through the compositor's data
// control, each format as a MIME type in its order, byte for byte. Lives as long as the offer.
class WaylandClipboardKeeping {
public:
    // Empty, with `whyNot` said, when no compositor with data control answers.
    static std::unique_ptr<WaylandClipboardKeeping> offer(const QMimeData& contents,
                                                          std::string& whyNot);
    // Called once another client's selection has replaced the offer.
    void onLost(std::function<void()> handler);

private:
    WaylandClipboardKeeping(std::unique_ptr<WaylandClientConnection> connection,
                            std::unique_ptr<DataControlClipboard> clipboard)
        : connection_(std::move(connection))
        , clipboard_(std::move(clipboard)) {}

    std::unique_ptr<WaylandClientConnection> connection_;
    std::unique_ptr<DataControlClipboard> clipboard_;
};

} // namespace velquin
