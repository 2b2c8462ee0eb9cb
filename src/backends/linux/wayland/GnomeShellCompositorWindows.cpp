#include "backends/linux/wayland/GnomeShellCompositorWindows.h"

#include "backends/linux/wayland/CompositorSceneJson.h"

#include <QDBusMessage>

namespace velquin {
namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

GnomeShellCompositorWindows::GnomeShellCompositorWindows(QDBusConnection bus,
                                                         std::chrono::milliseconds answerBound)
    : bus_(std::move(bus))
    , answerBound_(answerBound) {}

std::string_view GnomeShellCompositorWindows::name() const {
    return "GNOME Shell";
}

bool GnomeShellCompositorWindows::tellsPointer() const {
    return true;
}

std::chrono::milliseconds GnomeShellCompositorWindows::answerBound() const {
    return answerBound_;
}

CompositorAnswer GnomeShellCompositorWindows::scene() {
    const auto call =
        QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), qt(shellWindowsPath),
                                       qt(shellWindowsInterface), QStringLiteral("Scene"));
    const QDBusMessage reply =
        bus_.call(call, QDBus::Block, static_cast<int>(answerBound_.count()));
    if (reply.type() == QDBusMessage::ErrorMessage) {
        const QString error = reply.errorName();
        return error == QStringLiteral("org.freedesktop.DBus.Error.NoReply") ||
                       error == QStringLiteral("org.freedesktop.DBus.Error.Timeout")
                   ? CompositorFailure::timedOut
                   : CompositorFailure::unavailable;
    }
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QStringLiteral("s")) {
        return CompositorFailure::rejected;
    }
    const QString text = reply.arguments().front().toString();
    if (static_cast<std::size_t>(text.size()) > maxSceneReplyBytes) {
        return CompositorFailure::rejected;
    }
    const QByteArray utf8 = text.toUtf8();
    auto parsed = parseCompositorScene({utf8.constData(), static_cast<std::size_t>(utf8.size())});
    if (!parsed) {
        return CompositorFailure::rejected;
    }
    return std::move(parsed->scene);
}

} // namespace velquin
