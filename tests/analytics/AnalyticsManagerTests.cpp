#include "analytics/AnalyticsManager.h"
#include "backends/sim/SimDesktop.h"
#include "backends/sim/SimMachineIdentity.h"
#include "backends/sim/SimPlatformInstallation.h"
#include "platform/services/CurlHttpSession.h"
#include "platform/services/Settings.h"
#include "support/Recorder.h"
#include "support/TestHttpsServer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velquin {
namespace {

using Request = TestHttpsServer::Request;

void sendEveryEvent() {
    AnalyticsManager::sendFirstLaunchEverAnalytics();
    AnalyticsManager::sendTranslationHasBeenMadeAnalytics(12);
    AnalyticsManager::sendTranslationError(7, u"NSURLResponse's data is nil");
    AnalyticsManager::sendUsedAgreedToEnableAccessibilityAnalytics();
    AnalyticsManager::sendUsedDeclinedToEnableAccessibilityAnalytics();
    AnalyticsManager::sendOpenedSpotlightTranslationAnalytics();
    AnalyticsManager::sendMadeSpotlightTranslationAnalytics();
    AnalyticsManager::sendPastedSpotlightTranslationAnalytics();
}

TEST(AnalyticsManagerTest, EveryEventReachesTheEndpointByteForByte) {
    // Outlives the server, whose handler threads write to it.
    Recorder<Request> received;
    TestHttpsServer server;
    server.setHandler([&](const Request& request) {
        received.add(request);
        return TestHttpsServer::Reply{};
    });
    CurlHttpSession http({server.caBundlePath()});
    SimDesktop desktop;
    SimMachineIdentity identity;
    identity.identifier = "UUID-1";
    Settings settings;
    settings.analyticsBaseUrl = "https://" + server.host();
    SimPlatformInstallation platform{desktop};
    platform.entries.http = &http;
    platform.entries.machineIdentity = &identity;
    platform.entries.settings = &settings;

    sendEveryEvent();
    ASSERT_TRUE(received.waitFor(8));
    auto requests = received.values();
    std::sort(requests.begin(), requests.end(),
              [](const Request& a, const Request& b) { return a.target < b.target; });
    const std::pair<std::string, std::string> expected[] = {
        {"/analytics/MadeSpotlightTranslation", "user=UUID-1"},
        {"/analytics/OpenedSpotlightTranslation", "user=UUID-1"},
        {"/analytics/PastedSpotlightTranslation", "user=UUID-1"},
        {"/analytics/firstLaunchEverAnalytics", "user=UUID-1"},
        {"/analytics/translationError",
         "counter=7&user=UUID-1&errorString=NSURLResponse's data is nil"},
        {"/analytics/translationHasBeenMadeAnalytics", "counter=12&user=UUID-1"},
        {"/analytics/userAgreedToEnableAccessibility", "user=UUID-1"},
        {"/analytics/userDeclinedToEnableAccessibility", "user=UUID-1"},
    };
    ASSERT_EQ(requests.size(), std::size(expected));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(requests[i].target, expected[i].first);
        EXPECT_EQ(requests[i].body, expected[i].second);
    }
    EXPECT_TRUE(desktop.log.lines().empty());
}

class AnalyticsManagerSimTest : public ::testing::Test {
protected:
    AnalyticsManagerSimTest() {
        settings.analyticsBaseUrl = "https://analytics.example";
        platform.entries.machineIdentity = &identity;
        platform.entries.settings = &settings;
    }

    SimDesktop desktop;
    SimMachineIdentity identity;
    Settings settings;
    SimPlatformInstallation platform{desktop};
};

TEST_F(AnalyticsManagerSimTest, AMissingIdentifierIsSentAsNull) {
    identity.identifier.reset();
    EXPECT_EQ(AnalyticsManager::getSystemUUID(), std::nullopt);
    AnalyticsManager::sendOpenedSpotlightTranslationAnalytics();
    AnalyticsManager::sendOpenedSpotlightTranslationAnalytics();
    ASSERT_EQ(desktop.http.requestCount(), 2u);
    EXPECT_EQ(desktop.http.request(1).url,
              "https://analytics.example/analytics/OpenedSpotlightTranslation");
    EXPECT_EQ(desktop.http.request(1).body, "user=(null)");
}

TEST_F(AnalyticsManagerSimTest, NothingGoesOutWithoutAnHttpsBaseUrl) {
    struct Case {
        std::string baseUrl;
        std::size_t logLines;
    };
    const Case cases[] = {{"", 0}, {"http://analytics.example", 1}, {"https://bad host", 1}};
    for (const auto& c : cases) {
        settings.analyticsBaseUrl = c.baseUrl;
        desktop.log.clear();
        sendEveryEvent();
        EXPECT_EQ(desktop.http.requestCount(), 0u) << c.baseUrl;
        EXPECT_EQ(desktop.log.lines().size(), 8 * c.logLines) << c.baseUrl;
    }
}

} // namespace
} // namespace velquin
