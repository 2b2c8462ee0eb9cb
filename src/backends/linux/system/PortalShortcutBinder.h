#pragma once

#include "backends/linux/system/GlobalShortcutsPortalAnswers.h"
#include "platform/ports/Log.h"
#include "platform/ports/ShortcutBinder.h"
#include "platform/services/PreferencesStore.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velquin {

// Binds the shortcut through the desktop's GlobalShortcuts portal (org.freedesktop.portal.
// GlobalShortcuts; KDE Plasma's), where no client may grab keys: one session, whose
// CreateSession carries the shortcut with its preferred trigger (KDE 5.27 registers only those),
// then the triggers it lists. The desktop keeps the keys in its own settings from then on, so a
// shortcut recorded later is asked for again but the desktop's keys win; keys changed there are
// listed again when the portal says so. An empty trigger, or
// keys that another of the desktop's shortcuts holds (KRunner's Alt+Space; the portal still
// reports those, and they never fire), leave the action unbound and are told as the X11 binder
// tells a taken shortcut. Activated runs the action once per press. Main thread.
class PortalShortcutBinder final : public QObject, public ShortcutBinder {
    Q_OBJECT

public:
    PortalShortcutBinder(Log& log, PreferencesStore& preferences, QDBusConnection sessionBus);
    ~PortalShortcutBinder() override;

    // One binding only: the typing panel's. A second key replaces the first.
    void bindShortcutWithDefaultsKey(const std::string& key, std::function<void()> action) override;
    ShortcutBinding bindingForKey(const std::string& key) const override;
    void addBindingObserver(std::function<void()> observer) override {
        observers_.push_back(std::move(observer));
    }

    // Reads the stored shortcut again and asks the portal anew.
    void rebind();
    std::optional<std::string> bindingProblem() const { return binding_.problem; }

    // The shortcut's identifier in the portal's session.
    static constexpr char shortcutId[] = "typing-panel";

private slots:
    void sessionCreated(uint response, const QVariantMap& results);
    void shortcutsListed(uint response, const QVariantMap& results);
    void activated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                   const QVariantMap& options);
    void shortcutsChanged(const QDBusObjectPath& session);

private:
    void createSession();
    void closeSession();
    void listShortcuts();
    // Calls `method` of the portal, whose answer comes as the Response of a request object.
    void request(const QString& method, const QList<QVariant>& arguments,
                 const QString& handleToken, const char* slot);
    void finish(PortalShortcutAnswers answers);
    void fail(const std::string& why);
    std::vector<std::string> otherHolders(const std::string& triggerDescription) const;

    Log& log_;
    PreferencesStore& preferences_;
    QDBusConnection bus_;
    std::string key_;
    std::function<void()> action_;
    PortalShortcutAnswers asked_;
    QString session_;
    QString pendingRequest_;
    int serial_ = 0;
    ShortcutBinding binding_;
    std::vector<std::function<void()>> observers_;
};

} // namespace velquin
