#include "backends/linux/wayland/KWinCompositorWindows.h"

#include "backends/linux/wayland/KWinWindowsScript.h"
#include "backends/linux/wayland/PrivateFile.h"

#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <algorithm>
#include <climits>
#include <unistd.h>

namespace velquin {
namespace {

const QString kwinService = QStringLiteral("org.kde.KWin");
const QString pluginName = QStringLiteral("velquin-windows");

// A pending call of D-Bus's default time-out (25 s) would fail and end the script's loop: it is
// answered with a poll before that.
constexpr int idlePollMs = 20000;

// What is left of a call's time before `deadline`; a call past it is not made.
int millisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class KWinCompositorWindows::AnswerObject final : public QDBusVirtualObject {
public:
    explicit AnswerObject(KWinCompositorWindows& owner)
        : owner_(owner) {}

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\"><method name=\"%2\">"
                              "<arg direction=\"in\" type=\"s\"/>"
                              "<arg direction=\"out\" type=\"i\"/></method></interface>")
            .arg(qt(kwinAnswerInterface), qt(kwinAnswerMethod));
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        return owner_.handleAnswer(message);
    }

private:
    KWinCompositorWindows& owner_;
};

KWinCompositorWindows::KWinCompositorWindows(QDBusConnection bus, std::string scriptFolder,
                                             std::chrono::milliseconds answerBound)
    : bus_(std::move(bus))
    , scriptFile_(scriptFolder.empty() ? std::string()
                                       : scriptFolder + "/velquin-kwin-windows-" +
                                             std::to_string(::getpid()) + ".js")
    , answerBound_(answerBound)
    , object_(std::make_unique<AnswerObject>(*this)) {
    registered_ =
        bus_.isConnected() && bus_.registerVirtualObject(qt(kwinAnswerPath), object_.get());
    idlePoll_.setSingleShot(true);
    idlePoll_.setInterval(idlePollMs);
    QObject::connect(&idlePoll_, &QTimer::timeout, [this] { answerHeld(kwinScriptPoll); });
    kwinWatch_.setConnection(bus_);
    kwinWatch_.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    kwinWatch_.addWatchedService(kwinService);
    // A new KWin runs no script of Velquin's, and the pending call was the old one's.
    QObject::connect(&kwinWatch_, &QDBusServiceWatcher::serviceOwnerChanged, [this] {
        idlePoll_.stop();
        held_.reset();
        started_ = false;
    });
    startScript(std::chrono::steady_clock::now() + answerBound_);
}

KWinCompositorWindows::~KWinCompositorWindows() {
    answerHeld(kwinScriptStop);
    if (started_) {
        unloadScript(std::chrono::steady_clock::now() + answerBound_);
    }
    removeScriptFile();
    if (registered_) {
        bus_.unregisterObject(qt(kwinAnswerPath));
    }
}

std::string_view KWinCompositorWindows::name() const {
    return "KWin";
}

bool KWinCompositorWindows::tellsPointer() const {
    return true;
}

std::chrono::milliseconds KWinCompositorWindows::answerBound() const {
    return answerBound_;
}

bool KWinCompositorWindows::ready() const {
    return held_.has_value();
}

bool KWinCompositorWindows::startScript(Deadline deadline) {
    started_ = false;
    held_.reset();
    if (!registered_ || scriptFile_.empty()) {
        return false;
    }
    kwinOwner_ = bus_.interface()->serviceOwner(kwinService).value();
    if (kwinOwner_.isEmpty()) {
        return false;
    }
    const auto script = kwinWindowsScript(bus_.baseService().toStdString());
    if (!script || !writePrivateFile(scriptFile_, *script)) {
        return false;
    }
    // One left by a process that ended without unloading it would make the load fail.
    unloadScript(deadline);
    auto load = QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"),
                                               QStringLiteral("org.kde.kwin.Scripting"),
                                               QStringLiteral("loadScript"));
    load << QString::fromStdString(scriptFile_) << pluginName;
    if (millisecondsLeft(deadline) == 0) {
        removeScriptFile();
        return false;
    }
    const QDBusMessage loaded = bus_.call(load, QDBus::Block, millisecondsLeft(deadline));
    if (loaded.type() != QDBusMessage::ReplyMessage || loaded.arguments().size() != 1 ||
        loaded.arguments().front().toInt() < 0) {
        removeScriptFile();
        return false;
    }
    const QString id = QString::number(loaded.arguments().front().toInt());
    // KWin 6 names a loaded script's object /Scripting/Script<id>, KWin 5 /<id>.
    for (const QString& path :
         {QStringLiteral("/Scripting/Script") + id, QStringLiteral("/") + id}) {
        auto run = QDBusMessage::createMethodCall(
            kwinService, path, QStringLiteral("org.kde.kwin.Script"), QStringLiteral("run"));
        const int left = millisecondsLeft(deadline);
        if (left > 0 && bus_.call(run, QDBus::Block, left).type() == QDBusMessage::ReplyMessage) {
            started_ = true;
            return true;
        }
    }
    unloadScript(deadline);
    removeScriptFile();
    return false;
}

void KWinCompositorWindows::unloadScript(Deadline deadline) {
    auto unload = QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"),
                                                 QStringLiteral("org.kde.kwin.Scripting"),
                                                 QStringLiteral("unloadScript"));
    unload << pluginName;
    if (const int left = millisecondsLeft(deadline); left > 0) {
        bus_.call(unload, QDBus::Block, left);
    }
}

void KWinCompositorWindows::removeScriptFile() {
    if (!scriptFile_.empty()) {
        ::unlink(scriptFile_.c_str());
    }
}

void KWinCompositorWindows::answerHeld(int request) {
    idlePoll_.stop();
    if (held_) {
        bus_.send(held_->createReply(QVariant(request)));
        held_.reset();
    }
}

bool KWinCompositorWindows::handleAnswer(const QDBusMessage& message) {
    if (message.type() != QDBusMessage::MethodCallMessage ||
        message.interface() != qt(kwinAnswerInterface) ||
        message.member() != qt(kwinAnswerMethod)) {
        return false;
    }
    if (kwinOwner_.isEmpty() || message.service() != kwinOwner_) {
        bus_.send(message.createErrorReply(QDBusError::AccessDenied,
                                           QStringLiteral("Only KWin calls this")));
        return true;
    }
    if (message.signature() != QStringLiteral("s")) {
        bus_.send(message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("Expected s")));
        return true;
    }
    // KWin has read the file once the script runs.
    removeScriptFile();
    const QString text = message.arguments().front().toString();
    if (!text.isEmpty() && awaited_ != 0) {
        const QByteArray utf8 = static_cast<std::size_t>(text.size()) <= maxSceneReplyBytes
                                    ? text.toUtf8()
                                    : QByteArray();
        auto reply =
            utf8.isEmpty()
                ? std::nullopt
                : parseCompositorScene({utf8.constData(), static_cast<std::size_t>(utf8.size())});
        if (!reply) {
            rejected_ = true;
        } else if (reply->request == static_cast<std::uint64_t>(awaited_)) {
            answered_ = std::move(reply);
        }
        // An answer to an earlier request, late past its bound, is only a new pending call.
    }
    // A second loop (the script run twice) is ended, the latest kept.
    answerHeld(kwinScriptStop);
    held_ = message;
    idlePoll_.start();
    if (waiting_ != nullptr) {
        waiting_->quit();
    }
    return true;
}

template <typename Done>
void KWinCompositorWindows::waitUntil(Done done, std::chrono::steady_clock::time_point deadline) {
    QEventLoop loop;
    waiting_ = &loop;
    while (!done()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        QTimer::singleShot(left, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    waiting_ = nullptr;
}

CompositorAnswer KWinCompositorWindows::scene() {
    // Asked again from inside its own wait: the first request still holds the script.
    if (waiting_ != nullptr) {
        return CompositorFailure::timedOut;
    }
    const auto deadline = std::chrono::steady_clock::now() + answerBound_;
    if (!started_ && !startScript(deadline)) {
        return CompositorFailure::unavailable;
    }
    waitUntil([this] { return held_.has_value(); }, deadline);
    if (!held_) {
        // The script's loop ended (KWin restarted, or a call of it failed): loaded anew next time.
        started_ = false;
        return CompositorFailure::timedOut;
    }
    lastRequest_ = lastRequest_ == INT_MAX ? 1 : lastRequest_ + 1;
    awaited_ = lastRequest_;
    answered_.reset();
    rejected_ = false;
    answerHeld(awaited_);
    waitUntil([this] { return answered_.has_value() || rejected_; }, deadline);
    awaited_ = 0;
    if (answered_) {
        CompositorScene scene = std::move(answered_->scene);
        answered_.reset();
        return scene;
    }
    return rejected_ ? CompositorFailure::rejected : CompositorFailure::timedOut;
}

} // namespace velquin
