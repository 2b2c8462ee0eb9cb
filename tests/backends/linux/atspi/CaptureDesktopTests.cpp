#include "AccessibleDesktop.h"
#include "EventPump.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiElement.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/sim/SimDesktop.h"
#include "capture/AccessibilityManager.h"
#include "capture/MenuCommandSearch.h"
#include "capture/TextCapture.h"
#include "platform/services/Text.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Real applications on a loaded machine.
constexpr auto patience = 15s;
constexpr char document[] = "The quick brown fox jumps over the lazy dog";
// Inside mousepad's text view: without a window manager its window stands at the origin.
constexpr Point inMousepadText{300, 300};
constexpr char secret[] = "correct horse battery staple";
// The test display's one screen.
constexpr Rect screen{{0, 0}, {1024, 768}};

// Holds a process stopped; it goes on when this goes, whatever the test's outcome.
class StoppedProcess {
public:
    explicit StoppedProcess(int pid)
        : pid_(pid)
        , stopped_(kill(pid, SIGSTOP) == 0) {}
    ~StoppedProcess() { kill(pid_, SIGCONT); }
    StoppedProcess(const StoppedProcess&) = delete;
    StoppedProcess& operator=(const StoppedProcess&) = delete;
    bool stopped() const { return stopped_; }

private:
    int pid_;
    bool stopped_;
};

long millisecondsSince(SteadyClock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count());
}

std::optional<std::u16string> stringOf(const AXUIElement& element, const char* attribute) {
    const auto value = element.copyAttributeValue(attribute);
    const auto* string = value ? value->get<std::u16string>() : nullptr;
    return string ? std::optional<std::u16string>(*string) : std::nullopt;
}

// The element of a password role below `accessible`, breadth first.
AccessibleRef findPasswordText(AccessibleRef accessible) {
    std::vector<AccessibleRef> pending{std::move(accessible)};
    for (std::size_t next = 0; next < pending.size() && next < 500; ++next) {
        const auto node = pending[next];
        if (roleOf(node.get()) == ATSPI_ROLE_PASSWORD_TEXT) {
            return node;
        }
        for (auto& child : childrenOf(node.get()).value_or(std::vector<AccessibleRef>{})) {
            pending.push_back(std::move(child));
        }
    }
    return {};
}

// The first element of `role` below `accessible`, breadth first.
AccessibleRef findRole(AccessibleRef accessible, AtspiRole role) {
    std::vector<AccessibleRef> pending{std::move(accessible)};
    for (std::size_t next = 0; next < pending.size() && next < 500; ++next) {
        const auto node = pending[next];
        if (roleOf(node.get()) == role) {
            return node;
        }
        for (auto& child : childrenOf(node.get()).value_or(std::vector<AccessibleRef>{})) {
            pending.push_back(std::move(child));
        }
    }
    return {};
}

// The product's capture over the accessibility bus, with the simulated desktop for the rest:
// pointer, a screen of the test display's size, pasteboard, run loop (virtual time) and log.
class CaptureDesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        desktop_ = std::make_unique<AccessibleDesktop>();
        accessibility_ = std::make_unique<AtspiAccessibility>(desktop_->display().name());
    }
    static void TearDownTestSuite() {
        accessibility_.reset();
        desktop_.reset();
    }
    void SetUp() override {
        ensureQtApplication();
        ASSERT_TRUE(accessibility_->isConnected());
        sim.screens.setScreenFrames({screen});
    }

    static Platform onTheBus(Platform services) {
        services.accessibility = accessibility_.get();
        return services;
    }

    std::optional<std::u16string> captureAt(Point point) {
        sim.pointer.moveTo({point.x, screen.size.height - 1 - point.y});
        return AccessibilityManager::getStringForCurrentUIElement();
    }

    // The one application on the bus whose process is not this one and whose name is `name`.
    static AccessibleRef applicationNamed(const std::string& name) {
        for (auto& application : otherApplications(getpid())) {
            if (nameOf(application.get()) == name) {
                return application;
            }
        }
        return {};
    }

    bool logMentionsTheSecret() const {
        const auto lines = sim.log.lines();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(secret) != std::string::npos;
        });
    }

    // Starts mousepad and waits until a capture over its text gives the document.
    std::unique_ptr<ChildProcess> startMousepad() {
        auto mousepad = desktop_->startMousepad(document);
        const auto started = SteadyClock::now();
        const bool answered = pumpUntil(
            [&] {
                const auto attempt = SteadyClock::now();
                if (captureAt(inMousepadText) != toUtf16(document)) {
                    return false;
                }
                std::cout << "first capture that read mousepad took " << millisecondsSince(attempt)
                          << " ms, " << millisecondsSince(started) << " ms after its start\n";
                return true;
            },
            patience);
        EXPECT_TRUE(answered);
        return mousepad;
    }

    static std::unique_ptr<AccessibleDesktop> desktop_;
    static std::unique_ptr<AtspiAccessibility> accessibility_;

    SimDesktop sim;
    Platform services = onTheBus(sim.platform());
    PlatformInstallation installation{services};
};

std::unique_ptr<AccessibleDesktop> CaptureDesktopTest::desktop_;
std::unique_ptr<AtspiAccessibility> CaptureDesktopTest::accessibility_;

// xterm has the keyboard focus but is not on the bus: the typing mode's paste and the gesture's
// say that, and no key is sent to it.
TEST_F(CaptureDesktopTest, APasteIntoAProgramOffTheBusSaysWhyNothingWasPasted) {
    const auto xterm = desktop_->startXterm("Off the bus", "some output");
    ASSERT_TRUE(desktop_->xdotool(
        {"search", "--sync", "--onlyvisible", "--class", "XTerm", "windowfocus", "--sync", "%1"}));
    std::optional<AXUIElement> application;
    ASSERT_TRUE(pumpUntil(
        [&] {
            application = AccessibilityManager::getActiveApplicationElement();
            return application && stringOf(*application, AXAttribute::title) == u"XTerm";
        },
        patience));
    EXPECT_EQ(stringOf(*application, AXAttribute::role), AXRole::application);
    EXPECT_FALSE(AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
        application, u"Hallo", std::nullopt));
    EXPECT_FALSE(sim.log.contains("Nothing pasted: no application has the keyboard focus"));
    EXPECT_TRUE(sim.log.contains("Nothing pasted: XTerm is not on the accessibility bus"));

    ASSERT_TRUE(pumpUntil(
        [&] {
            captureAt({100, 40});
            const auto& element = AccessibilityManager::currentlyProcessedElement();
            return element && stringOf(*element, AXAttribute::title) == u"Off the bus";
        },
        patience));
    sim.log.clear();
    EXPECT_FALSE(
        AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(u"Hallo"));
    EXPECT_TRUE(sim.log.contains("Nothing pasted: XTerm is not on the accessibility bus"));
    EXPECT_TRUE(sim.keyEventPoster.posted().empty());
}

TEST_F(CaptureDesktopTest, AGtkPasswordEntryIsASecureFieldThatNoCaptureReads) {
    const auto entryWindow = desktop_->startPasswordEntry(secret);
    AccessibleRef entry;
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto application = applicationNamed("password-entry.py");
            entry = application ? findPasswordText(application) : AccessibleRef();
            return static_cast<bool>(entry);
        },
        patience));
    // GTK tells the focus only to a window that has the keyboard.
    ASSERT_TRUE(desktop_->xdotool(
        {"search", "--sync", "--name", "Velquin password entry", "windowfocus", "--sync", "%@"}));
    const auto extents = extentsOf(entry.get());
    ASSERT_TRUE(extents);
    const Point overEntry{extents->origin.x + extents->size.width / 2,
                          extents->origin.y + extents->size.height / 2};
    // The label above the entry, in the upper half of the window.
    const Point overLabel{overEntry.x, extents->origin.y / 2};

    const auto element = accessibility_->createSystemWide().copyElementAtPosition(
        static_cast<float>(overEntry.x), static_cast<float>(overEntry.y));
    ASSERT_TRUE(element);
    EXPECT_EQ(stringOf(*element, AXAttribute::role), AXRole::textField);
    EXPECT_EQ(stringOf(*element, AXAttribute::subrole), AXSubrole::secureTextField);
    EXPECT_EQ(stringOf(*element, AXAttribute::value), std::nullopt);
    // What a Copy press would act on.
    const auto application = AtspiElement::handle(applicationNamed("password-entry.py"));
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto focused = AccessibilityManager::getFocusedElementOfApplication(application);
            return focused &&
                   stringOf(*focused, AXAttribute::subrole) == AXSubrole::secureTextField;
        },
        patience));

    for (const auto& [name, point] :
         {std::pair{"over the entry", overEntry}, std::pair{"over the label", overLabel}}) {
        sim.log.clear();
        EXPECT_EQ(captureAt(point), std::nullopt) << name;
        EXPECT_TRUE(sim.log.contains("Password field skipped")) << name;
        EXPECT_FALSE(logMentionsTheSecret()) << name;
    }
}

TEST_F(CaptureDesktopTest, AStoppedApplicationCostsOneShortWaitAndIsReadAgainOnceItGoesOn) {
    const auto mousepad = startMousepad();
    const auto application = applicationNamed("mousepad");
    ASSERT_TRUE(application);
    const auto pid = processIdOf(application.get());
    ASSERT_TRUE(pid);
    {
        const StoppedProcess stopped(*pid);
        ASSERT_TRUE(stopped.stopped());
        auto start = SteadyClock::now();
        EXPECT_EQ(captureAt(inMousepadText), std::nullopt);
        const auto first = millisecondsSince(start);
        start = SteadyClock::now();
        EXPECT_EQ(captureAt(inMousepadText), std::nullopt);
        const auto second = millisecondsSince(start);
        std::cout << "captures over the stopped application took " << first << " ms, then "
                  << second << " ms\n";
        // Generous for a loaded machine: each request waiting out its time-out would take
        // seconds, and one time-out per capture instead of one per period most of a second.
        EXPECT_LT(first + second, 1000);
    }
    const auto resumed = SteadyClock::now();
    EXPECT_TRUE(
        pumpUntil([&] { return captureAt(inMousepadText) == toUtf16(document); }, patience));
    std::cout << "read again " << millisecondsSince(resumed) << " ms after it went on\n";
}

TEST_F(CaptureDesktopTest, AnApplicationThatAnswersLateButInTimeIsRead) {
    const auto mousepad = startMousepad();
    const auto application = applicationNamed("mousepad");
    ASSERT_TRUE(application);
    const auto pid = processIdOf(application.get());
    ASSERT_TRUE(pid);
    const auto start = SteadyClock::now();
    std::optional<std::u16string> captured;
    {
        const StoppedProcess stopped(*pid);
        ASSERT_TRUE(stopped.stopped());
        // It goes on while the capture waits for its first answer.
        std::thread resume([pid = *pid] {
            std::this_thread::sleep_for(60ms);
            kill(pid, SIGCONT);
        });
        captured = captureAt(inMousepadText);
        resume.join();
    }
    std::cout << "capture over the late application took " << millisecondsSince(start) << " ms\n";
    EXPECT_EQ(captured, toUtf16(document));
}

} // namespace
} // namespace velquin

namespace velquin {
namespace {

TEST_F(CaptureDesktopTest, ALongDocumentCostsNoMoreRequestsAndIsReadOnlyAsFarAsItIsShown) {
    const auto mousepad = startMousepad();
    const auto view = findRole(applicationNamed("mousepad"), ATSPI_ROLE_TEXT);
    ASSERT_TRUE(view);
    const auto text = GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(view.get()));
    const auto editable =
        GObjectRef<AtspiEditableText>::adopt(atspi_accessible_get_editable_text_iface(view.get()));
    ASSERT_TRUE(text && editable);
    // Long enough that reading it whole would show, short enough to be set within a request.
    const std::string filler(512 * 1024, 'x');
    for (const auto& [name, contents] : {std::pair{"short", std::string(document)},
                                         std::pair{"long", document + (" " + filler)}}) {
        GErrorSlot error;
        atspi_editable_text_set_text_contents(editable.get(), contents.c_str(), error.out());
        ASSERT_TRUE(pumpUntil(
            [&] {
                GErrorSlot countError;
                return atspi_text_get_character_count(text.get(), countError.out()) ==
                       static_cast<gint>(contents.size());
            },
            patience))
            << name;
        // "quick", then nothing selected. Mousepad lays a long text out for a while after it is
        // set, and this process gives up on a request that waits long: ask until it is selected.
        ASSERT_TRUE(pumpUntil(
            [&] {
                GErrorSlot selectionError;
                if (atspi_text_add_selection(text.get(), 4, 9, selectionError.out())) {
                    return true;
                }
                GErrorSlot rangeError;
                AtspiRange* range = atspi_text_get_selection(text.get(), 0, rangeError.out());
                const bool selected =
                    range != nullptr && range->start_offset == 4 && range->end_offset == 9;
                g_free(range);
                return selected;
            },
            patience))
            << name;
        const auto before = requestCount();
        EXPECT_EQ(captureAt(inMousepadText), u"quick") << name;
        std::cout << name << " document: " << requestCount() - before << " requests\n";
        atspi_text_remove_selection(text.get(), 0, error.out());
        const auto whole = captureAt(inMousepadText);
        ASSERT_TRUE(whole) << name;
        EXPECT_EQ(whole->size(), std::min(contents.size(), translatedTextLimit + 2)) << name;
        EXPECT_EQ(whole->substr(0, 20), u"The quick brown fox ") << name;
    }
}

} // namespace
} // namespace velquin

namespace velquin {
namespace {

TEST_F(CaptureDesktopTest, TheMenuBarIsWalkedOnceAndThenOnlyCheckedWhileTheWindowsStay) {
    // Not waited for with captures: with nothing selected they search the menus for Copy.
    const auto mousepad = desktop_->startMousepad(document);
    ASSERT_TRUE(
        pumpUntil([] { return static_cast<bool>(applicationNamed("mousepad")); }, patience));
    const auto application = AtspiElement::handle(applicationNamed("mousepad"));
    struct Search {
        std::vector<std::u16string> titles;
        std::uint64_t requests = 0;
    };
    const auto search = [&] {
        Search found;
        const auto before = requestCount();
        forEachMenuCommandItem(application, u"C", [&](const AXUIElement& item) {
            found.titles.push_back(stringOf(item, AXAttribute::title).value_or(u""));
        });
        found.requests = requestCount() - before;
        return found;
    };
    // A bar is remembered only when the window it was found in is active, which a loaded
    // machine can leave until after the editor first answers.
    ASSERT_TRUE(pumpUntil(
        [] {
            const auto window = findRole(applicationNamed("mousepad"), ATSPI_ROLE_FRAME);
            return window && hasState(window.get(), ATSPI_STATE_ACTIVE).value_or(false);
        },
        patience));
    // This mousepad's menu bar is not known yet.
    const auto first = search();
    // Copy is enabled only while something is selected.
    const auto view = findRole(applicationNamed("mousepad"), ATSPI_ROLE_TEXT);
    ASSERT_TRUE(view);
    const auto text = GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(view.get()));
    GErrorSlot error;
    ASSERT_TRUE(text && atspi_text_add_selection(text.get(), 4, 9, error.out()));
    Search second;
    ASSERT_TRUE(pumpUntil(
        [&] {
            second = search();
            return !second.titles.empty();
        },
        patience));
    std::cout << "menu search: " << first.requests << " requests, then " << second.requests << "\n";
    EXPECT_EQ(second.titles, std::vector<std::u16string>{u"Copy"});
    EXPECT_LT(second.requests * 2, first.requests);
}

} // namespace
} // namespace velquin

namespace velquin {
namespace {

// Over line 50 of a 60-line file with nothing selected, the sentence there: not the file's start.
TEST_F(CaptureDesktopTest, OverALineOfALongFileTheSentenceUnderThePointer) {
    std::string contents;
    for (int line = 1; line <= 60; ++line) {
        contents += "Line " + std::to_string(line) + " says its own thing. It says it twice.\n";
    }
    const auto mousepad = desktop_->startMousepad(contents);
    AccessibleRef view;
    GObjectRef<AtspiText> text;
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto application = applicationNamed("mousepad");
            view = application ? findRole(application, ATSPI_ROLE_TEXT) : AccessibleRef();
            text = view ? GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(view.get()))
                        : GObjectRef<AtspiText>();
            GErrorSlot error;
            return text && atspi_text_get_character_count(text.get(), error.out()) ==
                               static_cast<gint>(contents.size());
        },
        patience));
    // Scrolled with the wheel over the view until line 50 shows; GTK lays it out a little later.
    const auto line50 = static_cast<gint>(contents.find("Line 50 "));
    const auto inLine50 = line50 + static_cast<gint>(std::string("Line 50 says its o").size());
    const auto shown = extentsOf(view.get());
    ASSERT_TRUE(shown);
    const auto middle = std::to_string(static_cast<int>(shown->origin.x + shown->size.width / 2)) +
                        " " +
                        std::to_string(static_cast<int>(shown->origin.y + shown->size.height / 2));
    std::optional<Point> overLine50;
    ASSERT_TRUE(pumpUntil(
        [&] {
            GErrorSlot error;
            const std::unique_ptr<AtspiRect, decltype(&g_free)> extents(
                atspi_text_get_character_extents(text.get(), inLine50, ATSPI_COORD_TYPE_SCREEN,
                                                 error.out()),
                g_free);
            if (error.failed() || !extents || extents->height <= 0) {
                return false;
            }
            if (extents->y < shown->origin.y ||
                extents->y + extents->height > shown->origin.y + shown->size.height) {
                desktop_->xdotool({"mousemove", middle.substr(0, middle.find(' ')),
                                   middle.substr(middle.find(' ') + 1), "click", "5"});
                return false;
            }
            overLine50 =
                Point{extents->x + extents->width / 2.0, extents->y + extents->height / 2.0};
            return true;
        },
        patience));
    GErrorSlot error;
    atspi_text_remove_selection(text.get(), 0, error.out());

    // What the sentence step adds to a capture: asked of the element the hit test found.
    const auto element = accessibility_->createSystemWide().copyElementAtPosition(
        static_cast<float>(overLine50->x), static_cast<float>(overLine50->y));
    ASSERT_TRUE(element);
    const auto stepStart = requestCount();
    const auto index = element->characterIndexAtPosition(static_cast<float>(overLine50->x),
                                                         static_cast<float>(overLine50->y));
    ASSERT_TRUE(index);
    EXPECT_EQ(element->textUnitAtIndex(AXTextUnit::sentence, *index),
              u"Line 50 says its own thing. ");
    std::cout << "sentence step: " << requestCount() - stepStart << " requests\n";

    const auto before = requestCount();
    const auto start = SteadyClock::now();
    std::optional<std::u16string> captured;
    // Mousepad may answer the first request of a new document late on a loaded machine.
    EXPECT_TRUE(pumpUntil(
        [&] {
            captured = captureAt(*overLine50);
            return captured == u"Line 50 says its own thing.";
        },
        patience))
        << (captured ? toUtf8(*captured) : "no text");
    std::cout << "sentence capture over line 50: " << requestCount() - before << " requests, "
              << millisecondsSince(start) << " ms\n";
}

} // namespace
} // namespace velquin
