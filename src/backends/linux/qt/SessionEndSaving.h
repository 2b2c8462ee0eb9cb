#pragma once

#include <QObject>
#include <functional>

namespace velquin {

// When the desktop session manager announces the end of the session, `save` runs at once: the
// session manager may end the process without waiting for it to quit. Velquin is started at
// login by its autostart entry, so the session manager is asked not to start it again as well.
class SessionEndSaving {
public:
    explicit SessionEndSaving(std::function<void()> save);

private:
    QObject receiver_;
};

} // namespace velquin
