#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace velquin {

// Hears pointer button presses anywhere on the X display, whichever application they go to,
// from XInput2 raw events on a connection of its own; nothing is grabbed, so every click still
// reaches its window. Listens only between `start` and `stop`; hears nothing on a display
// without XInput 2. Main thread.
class OutsideClickWatch {
public:
    OutsideClickWatch();
    ~OutsideClickWatch();
    OutsideClickWatch(const OutsideClickWatch&) = delete;
    OutsideClickWatch& operator=(const OutsideClickWatch&) = delete;

    // `onPress` runs on the main thread for each press of the left, middle or right button,
    // until `owner` stops it or another owner starts the watch.
    void start(const void* owner, std::function<void()> onPress);
    // Nothing when `owner` is not the one listening.
    void stop(const void* owner);

private:
    struct Connection;

    void select(bool listening);
    void readEvents();

    std::unique_ptr<Connection> connection_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onPress_;
    const void* owner_ = nullptr;
};

} // namespace velquin
