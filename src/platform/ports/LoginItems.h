#pragma once

namespace velquin {

// The user's login items (applications started at login), as held by the system; every call
// reads or changes the system's list, for this application's bundle location. Main thread.
class LoginItems {
public:
    virtual ~LoginItems() = default;
    virtual bool isInLoginItems() = 0;
    virtual void addToLoginItems() = 0;
    virtual void removeFromLoginItems() = 0;
};

} // namespace velquin
