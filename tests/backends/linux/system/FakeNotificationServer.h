#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <string>
#include <vector>

namespace velquin {

// A notification server as desktops run one, on its own connection to the bus at `busAddress`:
// keeps each Notify call it receives and answers it, unless told to stay silent. Its calls are
// handled while this process's event loop runs.
class FakeNotificationServer final : public QDBusVirtualObject {
public:
    FakeNotificationServer(const std::string& busAddress, bool answers);
    ~FakeNotificationServer() override;
    FakeNotificationServer(const FakeNotificationServer&) = delete;
    FakeNotificationServer& operator=(const FakeNotificationServer&) = delete;

    bool registered() const { return registered_; }
    const std::vector<QDBusMessage>& calls() const { return calls_; }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusConnection bus_;
    bool answers_;
    bool registered_ = false;
    std::vector<QDBusMessage> calls_;
};

} // namespace velquin
