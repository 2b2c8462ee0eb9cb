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
// entry's actions are named for; and methods without arguments of `methodsInterface` there, for
// callers that can pass none (KWin's modifier-only shortcuts). Made before the session's name is
// claimed, so that no call to that name finds nobody to answer it; an action asked for before
// its handler is set waits for it. The session bus admits the user's own programs only; no
// argument of a call goes further than the choice among the known names. Main thread.
class ApplicationActions final : public QDBusVirtualObject {
public:
    static constexpr char objectPath[] = "/org/velquin/Velquin";
    static constexpr char methodsInterface[] = "org.velquin.Velquin.Actions";

    // A method of `methodsInterface` that asks for `action`.
    struct Method {
        std::string name;
        std::string action;
    };

    // Answers for the actions named in `known`, and the methods of `methods`, only.
    ApplicationActions(QDBusConnection bus, std::vector<std::string> known,
                       std::vector<Method> methods = {});
    ~ApplicationActions() override;
    ApplicationActions(const ApplicationActions&) = delete;
    ApplicationActions& operator=(const ApplicationActions&) = delete;

    // Runs `perform` with the name of each action asked for from now on that no handler of its
    // own takes, and now for those asked for before.
    void setHandler(std::function<void(const std::string& action)> perform);
    // The same for the actions named in `actions` only, before any handler of the above.
    void setHandler(std::vector<std::string> actions,
                    std::function<void(const std::string& action)> perform);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Handler {
        std::vector<std::string> actions;
        std::function<void(const std::string&)> perform;
    };

    void perform(const std::string& action);
    const Handler* handlerFor(const std::string& action) const;
    void performWaiting();

    QDBusConnection bus_;
    std::vector<std::string> known_;
    std::vector<Method> methods_;
    std::vector<Handler> handlers_;
    std::function<void(const std::string&)> performAny_;
    std::vector<std::string> waiting_;
};

// Asks the program that holds `busName` on `bus` for `action`, and waits for its answer while
// events are handled; the reason when it did not carry it out. The bus starts no program for
// the call.
std::optional<std::string> askForAction(QDBusConnection bus, const QString& busName,
                                        const std::string& action);

} // namespace velquin
