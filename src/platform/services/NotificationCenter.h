#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velquin {

using NotificationPayload = std::map<std::string, std::u16string, std::less<>>;

struct Notification {
    std::string name;
    // The sender; null when the poster named none.
    const void* object = nullptr;
    NotificationPayload userInfo;
};

// In-process notifications by name. Delivery is synchronous, on the posting thread: every
// observer has run when `postNotificationName` returns. Callable from any thread; observers run
// without the centre's lock held, so they may post, add and remove observers themselves.
class NotificationCenter {
public:
    using ObserverId = std::uint64_t;
    using Handler = std::function<void(const Notification&)>;

    // `object` restricts the observer to one sender; null takes every sender.
    ObserverId addObserverForName(std::string name, const void* object, Handler handler);
    // An observer removed while a post is under way is not called after the removal.
    void removeObserver(ObserverId observer);

    // Goes to the observers registered when the post begins, oldest first.
    void postNotificationName(const std::string& name, const void* object,
                              NotificationPayload userInfo = {});

private:
    struct Observer {
        ObserverId id;
        std::string name;
        const void* object;
        // Shared so that a post under way keeps a handler that is removed meanwhile.
        std::shared_ptr<const Handler> handler;
    };

    bool isRegistered(ObserverId observer) const;

    mutable std::mutex mutex_;
    ObserverId nextObserver_ = 1;
    std::vector<Observer> observers_;
};

} // namespace velquin
