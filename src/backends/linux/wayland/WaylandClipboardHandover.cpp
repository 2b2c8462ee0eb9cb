#include "backends/linux/wayland/WaylandClipboardHandover.h"

namespace velquin {
namespace {

constexpr int connectLimitMilliseconds = 2000;

} // namespace

ClipboardHandover handOverWaylandClipboardBeforeExit(Log& log, ClipboardKeeper keeper,
                                                     const DataControlPasteboard& pasteboard) {
    if (!pasteboard.ownsClipboard()) {
        return {};
    }
    QMimeData contents;
    for (const auto& entry : pasteboard.ownData()) {
        contents.setData(QString::fromStdString(entry.type),
                         QByteArray(reinterpret_cast<const char*>(entry.data.data()),
                                    static_cast<qsizetype>(entry.data.size())));
    }
    keeper.clipboard = ClipboardKeeper::Clipboard::wayland;
    return handContentsToKeeper(log, keeper, contents);
}

std::unique_ptr<WaylandClipboardKeeping> WaylandClipboardKeeping::offer(const QMimeData& contents,
                                                                        std::string& whyNot) {
    auto connection = WaylandClientConnection::open("", QDeadlineTimer(connectLimitMilliseconds));
    if (!connection) {
        whyNot = "no Wayland compositor answers";
        return nullptr;
    }
    auto clipboard = DataControlClipboard::open(*connection);
    if (!clipboard) {
        whyNot = "the compositor offers no data control";
        return nullptr;
    }
    std::vector<OfferedData> data;
    for (const auto& format : contents.formats()) {
        data.push_back(
            {format.toStdString(), std::make_shared<const QByteArray>(contents.data(format))});
    }
    if (!clipboard->offer(std::move(data)) || !clipboard->ownsSelection()) {
        whyNot = "the compositor did not take the clipboard";
        return nullptr;
    }
    return std::unique_ptr<WaylandClipboardKeeping>(
        new WaylandClipboardKeeping(std::move(connection), std::move(clipboard)));
}

void WaylandClipboardKeeping::onLost(std::function<void()> handler) {
    clipboard_->onSelectionLost(std::move(handler));
}

} // namespace velquin
