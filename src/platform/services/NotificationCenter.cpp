#include "platform/services/NotificationCenter.h"

#include <algorithm>

namespace velquin {

NotificationCenter::ObserverId
NotificationCenter::addObserverForName(std::string name, const void* object, Handler handler) {
    std::lock_guard lock(mutex_);
    const ObserverId id = nextObserver_++;
    observers_.push_back(
        Observer{id, std::move(name), object, std::make_shared<const Handler>(std::move(handler))});
    return id;
}

void NotificationCenter::removeObserver(ObserverId observer) {
    std::lock_guard lock(mutex_);
    std::erase_if(observers_, [observer](const Observer& o) { return o.id == observer; });
}

bool NotificationCenter::isRegistered(ObserverId observer) const {
    std::lock_guard lock(mutex_);
    return std::any_of(observers_.begin(), observers_.end(),
                       [observer](const Observer& o) { return o.id == observer; });
}

void NotificationCenter::postNotificationName(const std::string& name, const void* object,
                                              NotificationPayload userInfo) {
    std::vector<Observer> receivers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& observer : observers_) {
            if (observer.name == name &&
                (observer.object == nullptr || observer.object == object)) {
                receivers.push_back(observer);
            }
        }
    }
    const Notification notification{name, object, std::move(userInfo)};
    for (const auto& receiver : receivers) {
        if (isRegistered(receiver.id)) {
            (*receiver.handler)(notification);
        }
    }
}

} // namespace velquin
