#pragma once

#include <optional>
#include <string>

namespace velquin {

// What the user's login items start when that is another copy of this application than the
// running one: a build folder's copy, say, while the installed one runs. The installed copy is
// the one the system starts by name (on Linux the one PATH finds first).
struct LoginItemOfAnotherCopy {
    // Where the copy that starts at login is, as the user knows it (its path).
    std::u16string otherCopy;
    // False when there is no such copy any more: the login item starts nothing.
    bool otherCopyExists = true;
    bool otherCopyIsInstalled = false;
    // Where the running copy is.
    std::u16string thisCopy;
    bool thisCopyIsInstalled = false;
    friend bool operator==(const LoginItemOfAnotherCopy&, const LoginItemOfAnotherCopy&) = default;
};

// The user's login items (applications started at login), as held by the system; every call
// reads or changes the system's list, for this application's bundle location. Main thread.
class LoginItems {
public:
    virtual ~LoginItems() = default;
    virtual bool isInLoginItems() = 0;
    virtual void addToLoginItems() = 0;
    virtual void removeFromLoginItems() = 0;
    // The copy the login items start in place of this one; none when they start this copy or
    // no copy of this application at all (no login item, or one the user turned off).
    virtual std::optional<LoginItemOfAnotherCopy> loginItemOfAnotherCopy() = 0;
    // The login item that starts another copy starts this one from now on; it is not kept
    // beside it. Failures are logged.
    virtual void pointLoginItemAtThisCopy() = 0;
};

} // namespace velquin
