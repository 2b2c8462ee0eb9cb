#pragma once

#include <functional>
#include <thread>

namespace velquin {

// Runs `save` if the process is ended by a call of exit() while this object lives, as Qt's X11
// connection does when the X server goes away: the program's objects are all still there then,
// but nothing else of the program runs. Ignored when exit() is called on another thread than
// the one that made it, whose objects it must not touch. One per process.
class SaveAtExit {
public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;

private:
    static void runAtExit();

    std::function<void()> save_;
    std::thread::id thread_;
};

} // namespace velquin
