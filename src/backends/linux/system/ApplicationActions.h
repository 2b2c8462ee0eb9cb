#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velquin {

// The actions of the session's Velquin that other programs ask for by name over the session
// bus: org.freedesktop.Application's ActivateAction at `objectPath`, the interface a desktop
// entry's actions are named for. Made before the session's name is claimed, so that no call
// to that name finds nobody to answer it; an action asked for before the handler is set waits
// for it. Main thread.
class ApplicationActions final : public QDBusVirtualObject {
public:
    static constexpr char objectPath[] = "/org/velquin/Velquin";

    // Answers for the actions named in `known` only.
    ApplicationActions(QDBusConnection bus, std::vector<std::string> known);
    ~ApplicationActions() override;
    ApplicationActions(const ApplicationActions&) = delete;
    ApplicationActions& operator=(const ApplicationActions&) = delete;

    // Runs `perform` with the name of each action asked for from now on, and now for those
    // asked for before.
    void setHandler(std::function<void(const std::string& action)> perform);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusConnection bus_;
    std::vector<std::string> known_;
    std::function<void(const std::string&)> perform_;
    std::vector<std::string> waiting_;
};

// Asks the program that holds `busName` on `bus` for `action`, and waits for its answer while
// events are handled; the reason when it did not carry it out.
std::optional<std::string> askForAction(QDBusConnection bus, const QString& busName,
                                        const std::string& action);

} // namespace velquin
