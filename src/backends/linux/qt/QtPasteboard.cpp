#include "backends/linux/qt/QtPasteboard.h"

#include "backends/linux/qt/ClipboardFormats.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <X11/Xlib.h>
#include <algorithm>

namespace velquin {
namespace {

QString qtFormat(const std::string& format) {
    return QString::fromStdString(format);
}

// Qt handles a change of owner within moments of the server's notice; this only bounds a stuck
// event loop.
constexpr int catchUpLimitMilliseconds = 1000;

std::unique_ptr<QMimeData> copyOf(const QMimeData& data) {
    auto copy = std::make_unique<QMimeData>();
    for (const auto& format : data.formats()) {
        copy->setData(format, data.data(format));
    }
    return copy;
}

} // namespace

std::unique_ptr<QtPasteboard> QtPasteboard::open(Log& log) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        log.write("The clipboard is unavailable: Qt is not running on X11");
        return nullptr;
    }
    auto watch = X11SelectionWatch::open(DisplayString(x11->display()), "CLIPBOARD");
    if (!watch) {
        log.write("The clipboard is unavailable: its changes cannot be watched (XFixes)");
        return nullptr;
    }
    return std::unique_ptr<QtPasteboard>(new QtPasteboard(std::move(watch)));
}

QtPasteboard::QtPasteboard(std::unique_ptr<X11SelectionWatch> watch)
    : watch_(std::move(watch)) {
    clipboardChanges_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed,
                                         [this](QClipboard::Mode mode) {
                                             if (mode == QClipboard::Clipboard) {
                                                 ++qtChanges_;
                                             }
                                         });
}

QtPasteboard::~QtPasteboard() {
    QObject::disconnect(clipboardChanges_);
}

std::int64_t QtPasteboard::changeCount() const {
    return watch_->changes();
}

const QMimeData* QtPasteboard::contents() const {
    catchUpWithOwnerChanges();
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

const std::vector<std::string>* QtPasteboard::declaration() const {
    const bool current = declared_ != nullptr && QGuiApplication::clipboard()->ownsClipboard() &&
                         contents() == declared_;
    return current ? &declaredTypes_ : nullptr;
}

std::size_t QtPasteboard::itemCount() const {
    return types(0).empty() ? 0 : 1;
}

std::vector<std::string> QtPasteboard::types(std::size_t item) const {
    if (item != 0) {
        return {};
    }
    if (const auto* declared = declaration()) {
        return *declared;
    }
    const auto* data = contents();
    if (data == nullptr) {
        return {};
    }
    std::vector<std::string> result;
    for (const auto& format : data->formats()) {
        auto name = format.toStdString();
        if (isTransferableFormat(name)) {
            result.push_back(std::move(name));
        }
    }
    return result;
}

std::optional<PasteboardData> QtPasteboard::dataForType(std::size_t item,
                                                        std::string_view type) const {
    const auto* data = contents();
    if (item != 0 || data == nullptr) {
        return std::nullopt;
    }
    for (const auto& format : formatsForType(type)) {
        if (!data->hasFormat(qtFormat(format))) {
            continue;
        }
        // Qt gives empty bytes when the owner could not produce the format.
        const QByteArray bytes = data->data(qtFormat(format));
        if (!bytes.isEmpty()) {
            return PasteboardData(bytes.begin(), bytes.end());
        }
    }
    return std::nullopt;
}

// Qt reads another owner's formats once per change of owner it has handled, and takes the
// CLIPBOARD with the server time of the last event it handled: let it handle every change the
// server has told of.
void QtPasteboard::catchUpWithOwnerChanges() const {
    const auto changes = watch_->changes();
    const QDeadlineTimer deadline(catchUpLimitMilliseconds);
    while (qtChanges_ < changes && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    }
}

void QtPasteboard::waitForQtToHandleAChange() const {
    const auto handled = qtChanges_;
    const QDeadlineTimer deadline(catchUpLimitMilliseconds);
    while (qtChanges_ == handled && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    }
}

QMimeData* QtPasteboard::own(std::unique_ptr<QMimeData> contents) {
    declared_ = nullptr;
    declaredTypes_.clear();
    catchUpWithOwnerChanges();
    auto* clipboard = QGuiApplication::clipboard();
    const auto before = watch_->changes();
    auto retry = copyOf(*contents);
    QMimeData* owned = contents.get();
    clipboard->setMimeData(contents.release(), QClipboard::Clipboard);
    if (watch_->changes() == before) {
        // The server refused Qt's time: a change of owner from before the watch began, which
        // Qt has not handled yet, came later.
        waitForQtToHandleAChange();
        owned = retry.get();
        clipboard->setMimeData(retry.release(), QClipboard::Clipboard);
    }
    return owned;
}

std::int64_t QtPasteboard::clearContents() {
    own(std::make_unique<QMimeData>());
    return changeCount();
}

bool QtPasteboard::writeObjects(const std::vector<PasteboardItem>& items) {
    auto joined = std::make_unique<QMimeData>();
    for (const auto& item : items) {
        for (const auto& entry : item.entries) {
            const QByteArray bytes(reinterpret_cast<const char*>(entry.data.data()),
                                   static_cast<qsizetype>(entry.data.size()));
            for (const auto& format : formatsForType(entry.type)) {
                if (!joined->hasFormat(qtFormat(format))) {
                    joined->setData(qtFormat(format), bytes);
                }
            }
        }
    }
    if (joined->formats().isEmpty()) {
        return true;
    }
    own(std::move(joined));
    return QGuiApplication::clipboard()->ownsClipboard();
}

std::int64_t QtPasteboard::declareTypes(const std::vector<std::string>& types) {
    declared_ = own(std::make_unique<QMimeData>());
    declaredTypes_ = types;
    return changeCount();
}

bool QtPasteboard::setString(std::u16string_view string, std::string_view type) {
    const auto* declared = declaration();
    if (declared == nullptr ||
        std::find(declared->begin(), declared->end(), type) == declared->end()) {
        return false;
    }
    // The CLIPBOARD's owner produces data when asked: what is added now is offered at once.
    const QByteArray bytes = QString::fromStdU16String(std::u16string(string)).toUtf8();
    for (const auto& format : formatsForType(type)) {
        declared_->setData(qtFormat(format), bytes);
    }
    return true;
}

std::optional<std::vector<std::u16string>> QtPasteboard::readStrings() const {
    const auto* data = contents();
    if (data == nullptr) {
        return std::nullopt;
    }
    return stringsOfStringType(dataForType(0, PasteboardType::string));
}

} // namespace velquin
