#include "platform/services/NotificationCenter.h"
#include "platform/services/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velquin {
namespace {

TEST(NotificationCenterTest, DeliversAtOnceToObserversOfTheNameAndSender) {
    NotificationCenter center;
    const int sender = 0;
    const int otherSender = 0;
    std::vector<std::string> seen;
    center.addObserverForName("Ping", nullptr, [&](const Notification& notification) {
        seen.push_back("any:" + toUtf8(notification.userInfo.at("text")));
    });
    center.addObserverForName("Ping", &sender, [&](const Notification& notification) {
        EXPECT_EQ(notification.object, &sender);
        seen.push_back("sender");
    });
    center.addObserverForName("Pong", nullptr,
                              [&](const Notification&) { seen.push_back("pong"); });

    center.postNotificationName("Ping", &sender, {{"text", u"a"}});
    center.postNotificationName("Ping", &otherSender, {{"text", u"b"}});
    center.postNotificationName("Ping", nullptr, {{"text", u"c"}});

    EXPECT_EQ(seen, (std::vector<std::string>{"any:a", "sender", "any:b", "any:c"}));
}

TEST(NotificationCenterTest, ObserversMayChangeTheRegistrationsWhileAPostIsUnderWay) {
    NotificationCenter center;
    std::vector<std::string> seen;
    NotificationCenter::ObserverId second = 0;
    center.addObserverForName("Ping", nullptr, [&](const Notification&) {
        seen.push_back("first");
        center.removeObserver(second);
        center.addObserverForName("Ping", nullptr,
                                  [&](const Notification&) { seen.push_back("added"); });
    });
    second = center.addObserverForName("Ping", nullptr,
                                       [&](const Notification&) { seen.push_back("second"); });

    // The removed one is skipped; the added one hears only later posts.
    center.postNotificationName("Ping", nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    seen.clear();
    center.postNotificationName("Ping", nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

} // namespace
} // namespace velquin
