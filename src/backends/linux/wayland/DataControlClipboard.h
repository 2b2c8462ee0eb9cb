#pragma once

#include "backends/linux/wayland/ClipboardSends.h"
#include "backends/linux/wayland/WaylandClientConnection.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zwlr_data_control_device_v1;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

namespace velquin {

// One MIME type this process offers; no bytes while a declared type waits for its data, which
// readers then get empty.
struct OfferedData {
    std::string mimeType;
    std::shared_ptr<const QByteArray> bytes;
};

// What limits reading another client's data: a bigger one is dropped rather than cut, as cut
// data would not be the user's; an owner that does not finish in time is given up.
struct ClipboardReadLimits {
    qsizetype bytes = qsizetype{64} * 1024 * 1024;
    std::chrono::milliseconds time{1000};
    // For each further type of an offer whose owner has once not finished in time: a stuck
    // owner holds up a save once, and a type it still produces quickly is not lost.
    std::chrono::milliseconds timeAfterStall{50};
};

// The seat's selection (the clipboard) through wlroots' data control protocol, which sway and
// KWin offer: read and set without a window or the keyboard focus. Tells the owner's MIME types
// in its order, reads each within limits, offers this process's own data and answers other
// clients' reads of it. Main thread, on the connection's event handling.
class DataControlClipboard {
public:
    // Empty when the compositor offers no data control or no seat.
    static std::unique_ptr<DataControlClipboard> open(WaylandClientConnection& connection,
                                                      ClipboardReadLimits limits = {});
    ~DataControlClipboard();
    DataControlClipboard(const DataControlClipboard&) = delete;
    DataControlClipboard& operator=(const DataControlClipboard&) = delete;

    // Rises at each new selection the compositor tells of, this process's own included.
    std::int64_t selectionChanges() const { return selectionChanges_; }
    // False once the seat or the connection has gone.
    bool usable() const;
    // This process's data is the selection (until another client sets one).
    bool ownsSelection() const { return source_ != nullptr; }
    // The MIME types of the selection, in its owner's order; none when it is empty.
    std::vector<std::string> offeredTypes() const;
    // The data of `mimeType` as the selection's owner produces it; none when it is not offered,
    // the owner fails or does not finish within the limits.
    std::optional<QByteArray> read(const std::string& mimeType);

    // Makes `data` the selection, offered in its order. False when the compositor could not be
    // told.
    bool offer(std::vector<OfferedData> data);
    // Gives bytes to a type this process offers now; false when it offers no such type.
    bool fill(const std::string& mimeType, std::shared_ptr<const QByteArray> bytes);
    // Empties the selection. False when the compositor could not be told.
    bool clear();
    // Called when another client's selection replaces this process's.
    void onSelectionLost(std::function<void()> handler) { lost_ = std::move(handler); }

    // The protocol's events, called by its listeners only.
    void offerAnnounced(zwlr_data_control_offer_v1* offer);
    void typeOffered(zwlr_data_control_offer_v1* offer, const char* mimeType);
    void selectionChanged(zwlr_data_control_offer_v1* offer);
    void deviceFinished();
    void sendRequested(zwlr_data_control_source_v1* source, const char* mimeType, int descriptor);
    void sourceCancelled(zwlr_data_control_source_v1* source);

private:
    DataControlClipboard(WaylandClientConnection& connection, ClipboardReadLimits limits,
                         zwlr_data_control_manager_v1* manager);
    bool setSelection(zwlr_data_control_source_v1* source);
    void dropOffer(zwlr_data_control_offer_v1* offer);

    struct Offer {
        zwlr_data_control_offer_v1* proxy;
        std::vector<std::string> types;
        bool stalled = false;
    };

    WaylandClientConnection& connection_;
    ClipboardReadLimits limits_;
    zwlr_data_control_manager_v1* manager_;
    zwlr_data_control_device_v1* device_ = nullptr;
    // Offers announced, the selection's among them.
    std::vector<Offer> offers_;
    zwlr_data_control_offer_v1* selection_ = nullptr;
    zwlr_data_control_source_v1* source_ = nullptr;
    std::vector<OfferedData> offered_;
    std::int64_t selectionChanges_ = 0;
    ClipboardSends sends_;
    std::function<void()> lost_;
};

} // namespace velquin
