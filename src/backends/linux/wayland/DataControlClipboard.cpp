#include "backends/linux/wayland/DataControlClipboard.h"

#include "backends/linux/system/BoundedDescriptorIo.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wlr-data-control-unstable-v1-client-protocol.h>

namespace velquin {
namespace {

// Version 1: the primary selection, which version 2 adds, is of no use here.
constexpr std::uint32_t managerVersion = 1;
// The compositor answers within moments; this bounds one that has stopped.
constexpr int answerLimitMilliseconds = 2000;
// Readers of this process's data: a paste of a big image on a busy machine gets through, a
// reader that never reads is let go.
constexpr std::chrono::seconds sendLimit{10};

DataControlClipboard& clipboardOf(void* data) {
    return *static_cast<DataControlClipboard*>(data);
}

void onMimeType(void* data, zwlr_data_control_offer_v1* offer, const char* mimeType) {
    clipboardOf(data).typeOffered(offer, mimeType);
}

constexpr zwlr_data_control_offer_v1_listener offerListener{onMimeType};

void onDataOffer(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
    clipboardOf(data).offerAnnounced(offer);
    zwlr_data_control_offer_v1_add_listener(offer, &offerListener, data);
}

void onSelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
    clipboardOf(data).selectionChanged(offer);
}

void onFinished(void* data, zwlr_data_control_device_v1*) {
    clipboardOf(data).deviceFinished();
}

void onPrimarySelection(void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*) {}

constexpr zwlr_data_control_device_v1_listener deviceListener{onDataOffer, onSelection, onFinished,
                                                              onPrimarySelection};

void onSend(void* data, zwlr_data_control_source_v1* source, const char* mimeType, int descriptor) {
    clipboardOf(data).sendRequested(source, mimeType, descriptor);
}

void onCancelled(void* data, zwlr_data_control_source_v1* source) {
    clipboardOf(data).sourceCancelled(source);
}

constexpr zwlr_data_control_source_v1_listener sourceListener{onSend, onCancelled};

class Pipe {
public:
    Pipe() {
        if (pipe2(ends_, O_CLOEXEC) != 0) {
            ends_[0] = ends_[1] = -1;
        }
    }
    ~Pipe() {
        closeWriteEnd();
        if (ends_[0] >= 0) {
            close(ends_[0]);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool open() const { return ends_[0] >= 0; }
    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    // The reader sees the end of the data only once no copy of the write end stays here.
    void closeWriteEnd() {
        if (ends_[1] >= 0) {
            close(ends_[1]);
            ends_[1] = -1;
        }
    }

private:
    int ends_[2];
};

} // namespace

std::unique_ptr<DataControlClipboard>
DataControlClipboard::open(WaylandClientConnection& connection, ClipboardReadLimits limits) {
    if (connection.seat() == nullptr) {
        return nullptr;
    }
    auto* manager = static_cast<zwlr_data_control_manager_v1*>(
        connection.bind(zwlr_data_control_manager_v1_interface, managerVersion));
    if (manager == nullptr) {
        return nullptr;
    }
    std::unique_ptr<DataControlClipboard> clipboard(
        new DataControlClipboard(connection, limits, manager));
    clipboard->device_ = zwlr_data_control_manager_v1_get_data_device(manager, connection.seat());
    zwlr_data_control_device_v1_add_listener(clipboard->device_, &deviceListener, clipboard.get());
    // The current selection comes at once.
    if (!connection.roundtrip(QDeadlineTimer(answerLimitMilliseconds))) {
        return nullptr;
    }
    return clipboard;
}

DataControlClipboard::DataControlClipboard(WaylandClientConnection& connection,
                                           ClipboardReadLimits limits,
                                           zwlr_data_control_manager_v1* manager)
    : connection_(connection)
    , limits_(limits)
    , manager_(manager)
    , sends_(sendLimit) {}

DataControlClipboard::~DataControlClipboard() {
    for (const auto& offer : offers_) {
        zwlr_data_control_offer_v1_destroy(offer.proxy);
    }
    if (source_ != nullptr) {
        zwlr_data_control_source_v1_destroy(source_);
    }
    if (device_ != nullptr) {
        zwlr_data_control_device_v1_destroy(device_);
    }
    zwlr_data_control_manager_v1_destroy(manager_);
    connection_.flush(QDeadlineTimer(answerLimitMilliseconds));
}

bool DataControlClipboard::usable() const {
    return device_ != nullptr && !connection_.broken();
}

std::vector<std::string> DataControlClipboard::offeredTypes() const {
    std::vector<std::string> types;
    if (source_ != nullptr) {
        for (const auto& data : offered_) {
            types.push_back(data.mimeType);
        }
        return types;
    }
    const auto offer = std::find_if(offers_.begin(), offers_.end(), [this](const Offer& candidate) {
        return candidate.proxy == selection_;
    });
    return selection_ != nullptr && offer != offers_.end() ? offer->types : types;
}

std::optional<QByteArray> DataControlClipboard::read(const std::string& mimeType) {
    if (source_ != nullptr) {
        const auto own =
            std::find_if(offered_.begin(), offered_.end(),
                         [&](const OfferedData& data) { return data.mimeType == mimeType; });
        if (own == offered_.end()) {
            return std::nullopt;
        }
        return own->bytes ? *own->bytes : QByteArray();
    }
    auto offer = std::find_if(offers_.begin(), offers_.end(), [this](const Offer& candidate) {
        return candidate.proxy == selection_;
    });
    if (!usable() || selection_ == nullptr || offer == offers_.end() ||
        std::find(offer->types.begin(), offer->types.end(), mimeType) == offer->types.end()) {
        return std::nullopt;
    }
    Pipe pipe;
    if (!pipe.open()) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(offer->stalled ? limits_.timeAfterStall : limits_.time);
    // The request carries a copy of the descriptor.
    zwlr_data_control_offer_v1_receive(selection_, mimeType.c_str(), pipe.writeEnd());
    pipe.closeWriteEnd();
    if (!connection_.flush(deadline)) {
        return std::nullopt;
    }
    auto bytes = readToEndBefore(pipe.readEnd(), limits_.bytes, deadline);
    if (!bytes && deadline.hasExpired()) {
        offer->stalled = true;
    }
    return bytes;
}

bool DataControlClipboard::setSelection(zwlr_data_control_source_v1* source) {
    if (!usable()) {
        if (source != nullptr) {
            zwlr_data_control_source_v1_destroy(source);
        }
        return false;
    }
    zwlr_data_control_source_v1* replaced = source_;
    source_ = source;
    zwlr_data_control_device_v1_set_selection(device_, source);
    if (replaced != nullptr) {
        zwlr_data_control_source_v1_destroy(replaced);
    }
    const auto before = selectionChanges_;
    const bool answered = connection_.roundtrip(QDeadlineTimer(answerLimitMilliseconds));
    // A compositor that does not tell the setter of its own selection still changed it.
    if (answered && selectionChanges_ == before) {
        ++selectionChanges_;
    }
    return answered;
}

bool DataControlClipboard::offer(std::vector<OfferedData> data) {
    if (!usable()) {
        return false;
    }
    auto* source = zwlr_data_control_manager_v1_create_data_source(manager_);
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, this);
    for (const auto& entry : data) {
        zwlr_data_control_source_v1_offer(source, entry.mimeType.c_str());
    }
    offered_ = std::move(data);
    return setSelection(source);
}

bool DataControlClipboard::fill(const std::string& mimeType,
                                std::shared_ptr<const QByteArray> bytes) {
    bool filled = false;
    for (auto& data : offered_) {
        if (data.mimeType == mimeType) {
            data.bytes = bytes;
            filled = true;
        }
    }
    return source_ != nullptr && filled;
}

bool DataControlClipboard::clear() {
    offered_.clear();
    return setSelection(nullptr);
}

void DataControlClipboard::offerAnnounced(zwlr_data_control_offer_v1* offer) {
    offers_.push_back({offer, {}});
}

void DataControlClipboard::typeOffered(zwlr_data_control_offer_v1* offer, const char* mimeType) {
    for (auto& known : offers_) {
        if (known.proxy == offer) {
            known.types.emplace_back(mimeType);
        }
    }
}

void DataControlClipboard::dropOffer(zwlr_data_control_offer_v1* offer) {
    const auto known =
        std::find_if(offers_.begin(), offers_.end(),
                     [offer](const Offer& candidate) { return candidate.proxy == offer; });
    if (known != offers_.end()) {
        zwlr_data_control_offer_v1_destroy(known->proxy);
        offers_.erase(known);
    }
}

void DataControlClipboard::selectionChanged(zwlr_data_control_offer_v1* offer) {
    ++selectionChanges_;
    if (selection_ != nullptr && selection_ != offer) {
        dropOffer(selection_);
    }
    selection_ = offer;
    // Offers announced for no selection (another seat's, the primary one's) are of no use.
    std::vector<zwlr_data_control_offer_v1*> unused;
    for (const auto& known : offers_) {
        if (known.proxy != offer) {
            unused.push_back(known.proxy);
        }
    }
    for (auto* proxy : unused) {
        dropOffer(proxy);
    }
}

void DataControlClipboard::deviceFinished() {
    zwlr_data_control_device_v1_destroy(device_);
    device_ = nullptr;
}

void DataControlClipboard::sendRequested(zwlr_data_control_source_v1* source, const char* mimeType,
                                         int descriptor) {
    const auto data = std::find_if(offered_.begin(), offered_.end(), [&](const OfferedData& entry) {
        return entry.mimeType == mimeType;
    });
    if (source != source_ || data == offered_.end()) {
        close(descriptor);
        return;
    }
    sends_.send(descriptor, data->bytes ? data->bytes : std::make_shared<const QByteArray>());
}

void DataControlClipboard::sourceCancelled(zwlr_data_control_source_v1* source) {
    zwlr_data_control_source_v1_destroy(source);
    if (source != source_) {
        return;
    }
    source_ = nullptr;
    offered_.clear();
    if (lost_) {
        lost_();
    }
}

} // namespace velquin
