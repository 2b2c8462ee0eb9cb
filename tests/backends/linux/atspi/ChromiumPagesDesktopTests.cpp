#include "AccessibleDesktop.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/linux/atspi/ChromiumPages.h"

#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 15s;
// Longer than the fake takes to answer a request, well short of the fake's page delay.
constexpr auto noReport = 300ms;

AccessibleRef child(AtspiAccessible* parent) {
    bool failed = false;
    return parent != nullptr ? childAt(parent, 0, failed) : AccessibleRef();
}

// A browser of `toolkit` on the bus (see fake-browser.py), and its application there.
struct FakeBrowser {
    std::unique_ptr<ChildProcess> process;
    AccessibleRef application;

    explicit FakeBrowser(const std::string& toolkit)
        : process(std::make_unique<ChildProcess>(
              std::vector<std::string>{"/usr/bin/python3", VELQUIN_FAKE_BROWSER_SCRIPT, toolkit,
                                       "{fd}"},
              std::map<std::string, std::string>{}, std::chrono::seconds(120))) {
        if (process->readLine(patience) != "ready") {
            throw std::runtime_error("the fake browser did not start");
        }
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!application && std::chrono::steady_clock::now() < deadline) {
            for (auto& candidate : otherApplications(getpid())) {
                if (nameOf(candidate.get()) == toolkit + " browser") {
                    application = std::move(candidate);
                }
            }
            std::this_thread::sleep_for(50ms);
        }
        if (!application) {
            throw std::runtime_error("the fake browser is not on the bus");
        }
    }

    bool readsAttributes(std::chrono::milliseconds wait) {
        return process->readLine(wait) == "attributes read";
    }
    AccessibleRef frame() const { return child(application.get()); }
    AccessibleRef window() const { return child(frame().get()); }
};

class ChromiumPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { desktop_ = std::make_unique<AccessibleDesktop>(); }
    static void TearDownTestSuite() { desktop_.reset(); }
    void SetUp() override { ASSERT_TRUE(joinAccessibilityBus()); }

    static std::unique_ptr<AccessibleDesktop> desktop_;
};

std::unique_ptr<AccessibleDesktop> ChromiumPagesTest::desktop_;

TEST_F(ChromiumPagesTest, AChromiumShowingOnlyItsFrameShowsItsPageOnceItsFrameAttributesAreRead) {
    FakeBrowser browser("Chromium");
    ASSERT_FALSE(browser.window());

    exposeChromiumPages(browser.application.get());

    EXPECT_TRUE(browser.readsAttributes(noReport));
    const auto window = browser.window();
    ASSERT_TRUE(window);
    // The page's own contents, which come later than the window's, were waited for.
    const auto page = child(window.get());
    ASSERT_TRUE(page);
    EXPECT_EQ(childCountOf(page.get()), 1);

    // Met again, it costs nothing.
    const auto requests = requestCount();
    exposeChromiumPages(browser.application.get());
    EXPECT_EQ(requestCount(), requests);
    EXPECT_FALSE(browser.readsAttributes(noReport));
}

TEST_F(ChromiumPagesTest, AChromiumWhosePageIsOnTheBusAlreadyIsNotAsked) {
    FakeBrowser browser("Chromium");
    {
        GErrorSlot error;
        g_hash_table_unref(atspi_accessible_get_attributes(browser.frame().get(), error.out()));
    }
    ASSERT_TRUE(browser.readsAttributes(patience));
    ASSERT_TRUE(browser.window());

    exposeChromiumPages(browser.application.get());

    EXPECT_FALSE(browser.readsAttributes(noReport));
}

TEST_F(ChromiumPagesTest, AnotherToolkitShowingOnlyItsFrameIsLeftAsItIs) {
    FakeBrowser browser("GTK");

    exposeChromiumPages(browser.application.get());

    EXPECT_FALSE(browser.readsAttributes(noReport));
    EXPECT_FALSE(browser.window());
}

} // namespace
} // namespace velquin
