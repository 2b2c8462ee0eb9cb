#pragma once

namespace velquin {

// The move-to-Applications-folder helper. Main thread.
class AppMover {
public:
    virtual ~AppMover() = default;
    // When the application runs from outside the Applications folder, offers in its own modal
    // dialogs to move it there; after a move it relaunches the application from there and
    // this process ends inside the call. Returns when this process is to go on.
    virtual void moveToApplicationsFolderIfNecessary() = 0;
};

} // namespace velquin
