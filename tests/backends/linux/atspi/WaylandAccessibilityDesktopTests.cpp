// In a headless sway session (tests/backends/linux/wayland/wayland-session.sh), with native
// editors of each toolkit: the element and the character under a point found from sway's window
// list, and the capture driven by the keyboard focus where no pointer is known.
#include "ChildProcess.h"
#include "EventPump.h"
#include "SwayTreeWindows.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiFocusedElement.h"
#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "backends/linux/atspi/CaretPointerLocation.h"
#include "backends/linux/atspi/HitTestGeometry.h"
#include "backends/linux/wayland/CompositorChoice.h"
#include "backends/sim/SimDesktop.h"
#include "capture/AccessibilityManager.h"
#include "capture/CharacterSets.h"
#include "platform/services/Text.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QRasterWindow>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Real applications on a loaded machine.
constexpr auto patience = 30s;
// One sentence a line, so that the row below the first holds the second whatever the wrapping.
constexpr char document[] = "Sentence one is short.\nSentence two is here.\n"
                            "Sentence three is selected.\nSentence four has the caret.\n"
                            "Sentence five ends it.\n";
constexpr Rect screen{{0, 0}, {1280, 800}};

struct Editor {
    const char* program;
    // Where sway puts its window: four that do not overlap.
    Point place;
};
constexpr Editor editors[] = {
    {"mousepad", {10, 10}},
    {"gedit", {650, 10}},
    {"featherpad", {10, 410}},
    {"gnome-text-editor", {650, 410}},
};

double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

bool sway(const std::string& command) {
    return runToEnd({"swaymsg", command}, {}) == 0;
}

// The editor's text: the element with the Text interface holding the document, breadth first.
AccessibleRef documentText(AtspiAccessible* application) {
    std::vector<AccessibleRef> pending{AccessibleRef::retain(application)};
    for (std::size_t next = 0; next < pending.size() && next < 800; ++next) {
        const auto node = pending[next];
        if (hasTextInterface(node.get()) &&
            textOf(node.get()).value_or("").find("Sentence one") != std::string::npos) {
            return node;
        }
        for (auto& child : childrenOf(node.get()).value_or(std::vector<AccessibleRef>{})) {
            pending.push_back(std::move(child));
        }
    }
    return {};
}

std::optional<Rect> characterWindowExtents(AtspiAccessible* accessible, int offset) {
    const auto text = GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(accessible));
    GErrorSlot error;
    std::unique_ptr<AtspiRect, decltype(&g_free)> extents(
        text ? atspi_text_get_character_extents(text.get(), offset, ATSPI_COORD_TYPE_WINDOW,
                                                error.out())
             : nullptr,
        g_free);
    if (error.failed() || !extents || extents->height <= 0) {
        return std::nullopt;
    }
    return Rect{{static_cast<double>(extents->x), static_cast<double>(extents->y)},
                {static_cast<double>(extents->width), static_cast<double>(extents->height)}};
}

std::u16string valueOf(const AXUIElement& element) {
    const auto value = element.copyAttributeValue(AXAttribute::value);
    const auto* text = value ? value->get<std::u16string>() : nullptr;
    return text ? *text : std::u16string();
}

std::u16string sentenceAt(const AXUIElement& element, Point point) {
    const auto index =
        element.characterIndexAtPosition(static_cast<float>(point.x), static_cast<float>(point.y));
    const auto sentence =
        index ? element.textUnitAtIndex(AXTextUnit::sentence, *index) : std::nullopt;
    return sentence ? trimmingWhitespaceAndNewlines(*sentence) : u"(none)";
}

// A compositor that would tell the pointer and the windows, but never answers.
class SilentCompositor final : public CompositorWindows {
public:
    std::string_view name() const override { return "GNOME Shell"; }
    bool tellsPointer() const override { return true; }
    CompositorAnswer scene() override { return CompositorFailure::unavailable; }
    std::chrono::milliseconds answerBound() const override { return 0ms; }
};

class WaylandAccessibilityDesktopTest : public ::testing::Test {
protected:
    struct Started {
        std::unique_ptr<ChildProcess> process;
        int pid = 0;
        AccessibleRef application;
        AccessibleRef text;
    };

    static void SetUpTestSuite() {
        if (std::getenv("SWAYSOCK") == nullptr || std::getenv("WAYLAND_DISPLAY") == nullptr) {
            return;
        }
        // This process's Qt on the compositor, as Velquin's may be: its screens are sway's.
        static int argc = 1;
        static char name[] = "velquin-tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "wayland");
        application_ = std::make_unique<QGuiApplication>(argc, argv);
        // Without a keyboard on the seat no window gets the focus; wtype holds a virtual one.
        keyboard_ =
            std::make_unique<ChildProcess>(std::vector<std::string>{"wtype", "-s", "900000", ""},
                                           std::map<std::string, std::string>{}, 900s);
        sway("for_window [title=\".*\"] floating enable");
        const auto folder = std::filesystem::temp_directory_path() /
                            ("velquin-wayland-a11y-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        for (const auto& editor : editors) {
            const auto file = folder / (std::string(editor.program) + ".txt");
            std::ofstream(file) << document;
            Started started;
            started.process = std::make_unique<ChildProcess>(
                std::vector<std::string>{editor.program, file.string()},
                std::map<std::string, std::string>{{"GDK_BACKEND", "wayland"},
                                                   {"QT_QPA_PLATFORM", "wayland"},
                                                   {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                                                   {"GSETTINGS_BACKEND", "memory"},
                                                   {"NO_AT_BRIDGE", "0"}},
                900s);
            started_.push_back(std::move(started));
        }
        accessibility_ = std::make_unique<AtspiAccessibility>("", &windows_, false);
        focusDriven_ = std::make_unique<AtspiAccessibility>("", &windows_, true);
        unansweredCompositor_ = std::make_unique<AtspiAccessibility>("", &silent_, false);
    }

    static void TearDownTestSuite() {
        unansweredCompositor_.reset();
        focusDriven_.reset();
        accessibility_.reset();
        started_.clear();
        keyboard_.reset();
        application_.reset();
    }

    // The editor's window has the focus, and its application says so over the bus.
    static void focus(const Started& started) {
        sway("[pid=" + std::to_string(started.pid) + "] focus");
        EXPECT_TRUE(pumpUntil(
            [&] {
                return focusedElementOf(started.application.get()) == started.text &&
                       activeWindowOf(started.application.get());
            },
            patience));
    }

    // The product's capture with `accessibility` and the caret's pointer location, the rest of
    // the desktop simulated.
    static std::optional<std::u16string> focusedCapture(AtspiAccessibility& accessibility,
                                                        double& milliseconds) {
        SimDesktop sim;
        sim.screens.setScreenFrames({screen});
        CaretPointerLocation caret(accessibility.windowSources(), getpid());
        Platform services = sim.platform();
        services.accessibility = &accessibility;
        services.pointer = &caret;
        PlatformInstallation installation{services};
        const auto start = SteadyClock::now();
        auto text = AccessibilityManager::getStringForCurrentUIElement();
        milliseconds = millisecondsSince(start);
        return text;
    }

    void SetUp() override {
        if (!application_) {
            GTEST_SKIP() << "not in a sway session";
        }
        ASSERT_TRUE(accessibility_->isConnected());
    }

    // The editor on the bus with its document, its window placed where the test wants it.
    static Started& editor(std::size_t index) {
        auto& started = started_[index];
        if (started.text) {
            return started;
        }
        const auto& editor = editors[index];
        const bool found = pumpUntil(
            [&] {
                for (auto& application : otherApplications(getpid())) {
                    const auto text = documentText(application.get());
                    const auto pid = processIdOf(application.get()).value_or(0);
                    std::string command;
                    std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), command);
                    // The kernel keeps 15 characters of a program's name.
                    if (text && std::string(editor.program).substr(0, 15) == command) {
                        started.pid = pid;
                        started.application = application;
                        started.text = text;
                        return true;
                    }
                }
                return false;
            },
            patience);
        EXPECT_TRUE(found) << editor.program << " never showed its document on the bus";
        const auto criteria = "[pid=" + std::to_string(started.pid) + "] ";
        sway(criteria + "floating enable, resize set 620 380, move position " +
             std::to_string(static_cast<int>(editor.place.x)) + " " +
             std::to_string(static_cast<int>(editor.place.y)));
        // Until the editor has taken its new size.
        const auto placing = SteadyClock::now();
        const bool placed = pumpUntil(
            [&] {
                const auto scene = windows_.scene();
                const auto* windows = std::get_if<CompositorScene>(&scene);
                for (const auto& window :
                     windows ? windows->windows : std::vector<CompositorWindow>{}) {
                    if (window.pid == started.pid) {
                        // Inside sway's title bar and borders.
                        return std::abs(window.frame.origin.x - editor.place.x) < 40 &&
                               std::abs(window.frame.origin.y - editor.place.y) < 40;
                    }
                }
                return false;
            },
            patience);
        std::cout << editor.program << (placed ? " placed in " : " not placed after ")
                  << millisecondsSince(placing) << " ms\n";
        return started;
    }

    static std::optional<CompositorWindow> windowOf(int pid) {
        auto scene = windows_.scene();
        const auto* windows = std::get_if<CompositorScene>(&scene);
        for (const auto& window : windows ? windows->windows : std::vector<CompositorWindow>{}) {
            if (window.pid == pid) {
                return window;
            }
        }
        return std::nullopt;
    }

    static inline std::unique_ptr<QGuiApplication> application_;
    static inline std::unique_ptr<ChildProcess> keyboard_;
    static inline std::vector<Started> started_;
    static inline SwayTreeWindows windows_;
    static inline std::unique_ptr<AtspiAccessibility> accessibility_;
    static inline std::unique_ptr<AtspiAccessibility> focusDriven_;
    static inline SilentCompositor silent_;
    static inline std::unique_ptr<AtspiAccessibility> unansweredCompositor_;
};

// Where each toolkit draws its first character, from its window-relative extents, sway's frame
// and (GTK 3's shadow) where the window's contents start: the element found there is the
// document, the character there is in its first sentence, and one row lower in its second.
TEST_F(WaylandAccessibilityDesktopTest, TheElementAndCharacterUnderAPointOfEachNativeWindow) {
    for (std::size_t index = 0; index < std::size(editors); ++index) {
        SCOPED_TRACE(editors[index].program);
        auto& started = editor(index);
        ASSERT_TRUE(started.text);
        const auto window = windowOf(started.pid);
        ASSERT_TRUE(window);
        const auto first = characterWindowExtents(started.text.get(), 0);
        ASSERT_TRUE(first);
        // GTK 3 counts from its shadow's corner, which sway does not tell: its contents say.
        Point inset{0, 0};
        if (!TreeWalk(started.application.get()).windowRelative()) {
            const auto frame =
                childrenOf(started.application.get()).value_or(std::vector<AccessibleRef>{});
            ASSERT_FALSE(frame.empty());
            const auto frameExtents = extentsOf(frame.front().get());
            const auto content =
                childrenOf(frame.front().get()).value_or(std::vector<AccessibleRef>{});
            if (frameExtents && frameExtents->size.width > window->frame.size.width &&
                !content.empty()) {
                const auto contentExtents = extentsOf(content.front().get());
                ASSERT_TRUE(contentExtents);
                inset = contentExtents->origin;
            }
        }
        const Point onFirst{
            window->frame.origin.x + first->origin.x - inset.x + first->size.width / 2,
            window->frame.origin.y + first->origin.y - inset.y + first->size.height / 2};
        const Point onSecond{onFirst.x, onFirst.y + first->size.height};

        const auto systemWide = accessibility_->createSystemWide();
        const auto started_at = SteadyClock::now();
        const auto element = systemWide.copyElementAtPosition(static_cast<float>(onFirst.x),
                                                              static_cast<float>(onFirst.y));
        const double hitTest = millisecondsSince(started_at);
        ASSERT_TRUE(element);
        EXPECT_NE(valueOf(*element).find(u"Sentence one"), std::u16string::npos);
        const auto below = systemWide.copyElementAtPosition(static_cast<float>(onSecond.x),
                                                            static_cast<float>(onSecond.y));
        ASSERT_TRUE(below);
        EXPECT_NE(valueOf(*below).find(u"Sentence one"), std::u16string::npos);
        // FeatherPad tells no character at a point, on X11 as here.
        if (std::string_view(editors[index].program) != "featherpad") {
            EXPECT_EQ(sentenceAt(*element, onFirst), u"Sentence one is short.");
            EXPECT_EQ(sentenceAt(*below, onSecond), u"Sentence two is here.");
        }
        std::cout << editors[index].program << ": element at a point " << hitTest << " ms\n";
    }
}

// Where no pointer is known, the focused element stands for the one under it: its selection is
// captured, else the sentence at its caret; the pointer location stands at the caret.
TEST_F(WaylandAccessibilityDesktopTest, TheFocusedElementsSelectionElseTheSentenceAtItsCaret) {
    for (std::size_t index = 0; index < std::size(editors); ++index) {
        SCOPED_TRACE(editors[index].program);
        auto& started = editor(index);
        ASSERT_TRUE(started.text);
        focus(started);
        // What a capture costs where no focus event told the focused element: the search alone.
        const auto searching = SteadyClock::now();
        const auto active = activeWindowOf(started.application.get());
        const auto searched = active ? focusedElementIn(active.get()) : AccessibleRef();
        const double search = millisecondsSince(searching);
        EXPECT_EQ(searched, started.text);
        // The focused application as the product asks for it, with and without the focus
        // standing in for the pointer.
        for (auto* accessibility : {accessibility_.get(), focusDriven_.get()}) {
            const auto application = accessibility->createSystemWide().copyAttributeValue(
                AXAttribute::focusedApplication);
            const auto* element = application ? application->get<AXUIElement>() : nullptr;
            ASSERT_TRUE(element);
            EXPECT_EQ(element->processIdentifier(), started.pid);
        }
        const auto text =
            GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(started.text.get()));
        ASSERT_TRUE(text);
        const std::string all = document;
        const auto third = static_cast<gint>(all.find("three"));
        const auto fourth = static_cast<gint>(all.find("has the caret"));
        GErrorSlot error;
        // GTK 4 leaves a selection asked for over the bus unanswered: there, as a user selects,
        // from the caret with Shift and the arrow keys.
        if (TreeWalk(started.application.get()).windowRelative()) {
            ASSERT_TRUE(atspi_text_set_caret_offset(text.get(), third, error.out()));
            ASSERT_EQ(runToEnd({"wtype", "-M", "shift", "-k", "Right", "-k", "Right", "-k", "Right",
                                "-k", "Right", "-k", "Right", "-m", "shift"},
                               {}),
                      0);
        } else {
            ASSERT_TRUE(atspi_text_add_selection(text.get(), third, third + 5, error.out()));
        }
        ASSERT_TRUE(pumpUntil(
            [&] { return atspi_text_get_n_selections(text.get(), error.out()) > 0; }, patience));
        double selected = 0;
        EXPECT_EQ(focusedCapture(*focusDriven_, selected), u"three");
        // A compositor that tells the pointer but did not answer (GNOME Shell's extension off):
        // the focus stands in all the same.
        double unanswered = 0;
        EXPECT_EQ(focusedCapture(*unansweredCompositor_, unanswered), u"three");

        atspi_text_remove_selection(text.get(), 0, error.out());
        ASSERT_TRUE(atspi_text_set_caret_offset(text.get(), fourth, error.out()));
        double atCaret = 0;
        EXPECT_EQ(focusedCapture(*focusDriven_, atCaret), u"Sentence four has the caret.");

        // The caret lies in the editor's window, on the fourth row of its text.
        const auto window = windowOf(started.pid);
        ASSERT_TRUE(window);
        CaretPointerLocation caret(focusDriven_->windowSources(), getpid());
        const Point seam = caret.mouseLocation();
        const Point topLeft{seam.x, screen.size.height - 1 - seam.y};
        EXPECT_TRUE(holds(window->frame, topLeft)) << topLeft.x << "," << topLeft.y;
        std::cout << editors[index].program << ": focused capture of a selection " << selected
                  << " ms, of the sentence at the caret " << atCaret
                  << " ms; a search for the focused element " << search << " ms; caret at "
                  << topLeft.x << "," << topLeft.y << "\n";
    }
}

// While a window of Velquin's own has the focus (a notice, the typing panel just closed), the
// application that had it before is the focused one.
TEST_F(WaylandAccessibilityDesktopTest, AWindowOfOurOwnInFrontLeavesTheFocusWithTheEditorBefore) {
    auto& started = editor(1);
    ASSERT_TRUE(started.text);
    focus(started);
    const auto text =
        GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(started.text.get()));
    GErrorSlot error;
    atspi_text_remove_selection(text.get(), 0, error.out());
    const auto second = static_cast<gint>(std::string(document).find("two"));
    ASSERT_TRUE(atspi_text_set_caret_offset(text.get(), second, error.out()));
    double before = 0;
    ASSERT_EQ(focusedCapture(*focusDriven_, before), u"Sentence two is here.");

    QRasterWindow own;
    own.resize(200, 100);
    own.show();
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto window = windowOf(getpid());
            return window && window->active;
        },
        patience));
    double meanwhile = 0;
    EXPECT_EQ(focusedCapture(*focusDriven_, meanwhile), u"Sentence two is here.");
}

// In a KWin or GNOME Shell session, the compositor's own list, whose buffers hold the shadows the
// clients draw: each editor, checked while it is the newest window and so on top, where its
// toolkit draws its first character (GTK 3 and Qt from the buffer's corner, GTK 4 from the
// frame's).
std::string describeScene(const CompositorAnswer& answer) {
    const auto* scene = std::get_if<CompositorScene>(&answer);
    if (scene == nullptr) {
        return "no scene: " + std::string(describe(std::get<CompositorFailure>(answer)));
    }
    std::string text = "windows, top first:";
    for (const auto& window : scene->windows) {
        text += " pid " + std::to_string(window.pid) + (window.active ? " (active)" : "");
    }
    return text;
}

class CompositorListDesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::getenv("SWAYSOCK") != nullptr || std::getenv("WAYLAND_DISPLAY") == nullptr) {
            return;
        }
        static int argc = 1;
        static char name[] = "velquin-tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
        windows_ = compositorWindowsForSession(QDBusConnection::sessionBus());
        if (windows_) {
            accessibility_ = std::make_unique<AtspiAccessibility>("", windows_.get(), false);
        }
    }
    static void TearDownTestSuite() {
        accessibility_.reset();
        windows_.reset();
        application_.reset();
    }
    void SetUp() override {
        if (!accessibility_) {
            GTEST_SKIP() << "not in a KWin or GNOME Shell session";
        }
    }

    static inline std::unique_ptr<QGuiApplication> application_;
    static inline std::unique_ptr<CompositorWindows> windows_;
    static inline std::unique_ptr<AtspiAccessibility> accessibility_;
};

TEST_F(CompositorListDesktopTest, TheElementAndCharacterUnderAPointOfEachNativeWindow) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("velquin-compositor-list-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::unique_ptr<ChildProcess>> running;
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.program);
        const auto file = folder / (std::string(editor.program) + ".txt");
        std::ofstream(file) << document;
        running.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{editor.program, file.string()},
            std::map<std::string, std::string>{{"GDK_BACKEND", "wayland"},
                                               {"QT_QPA_PLATFORM", "wayland"},
                                               {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                                               {"GSETTINGS_BACKEND", "memory"}},
            300s));
        AccessibleRef application;
        AccessibleRef text;
        std::optional<CompositorWindow> window;
        ASSERT_TRUE(pumpUntil(
            [&] {
                for (auto& candidate : otherApplications(getpid())) {
                    const auto pid = processIdOf(candidate.get()).value_or(0);
                    std::string command;
                    std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), command);
                    if (std::string(editor.program).substr(0, 15) != command) {
                        continue;
                    }
                    text = documentText(candidate.get());
                    auto scene = windows_->scene();
                    const auto* shown = std::get_if<CompositorScene>(&scene);
                    // The newest window is active, and on top.
                    for (const auto& listed :
                         shown != nullptr ? shown->windows : std::vector<CompositorWindow>{}) {
                        if (text && listed.pid == pid && listed.active) {
                            application = candidate;
                            window = listed;
                            return true;
                        }
                    }
                }
                return false;
            },
            patience))
            << describeScene(windows_->scene());
        const auto first = characterWindowExtents(text.get(), 0);
        ASSERT_TRUE(first);
        ASSERT_TRUE(window);
        const Rect& from =
            TreeWalk(application.get()).windowRelative() ? window->frame : window->buffer;
        // Where the compositor decorates nothing (mutter), Qt 5 draws its own title bar, 30 px
        // with its 3 px border, inside its buffer, and counts from below it.
        const auto windows = childrenOf(application.get()).value_or(std::vector<AccessibleRef>{});
        const auto reported = windows.empty() ? std::nullopt : extentsOf(windows.front().get());
        const bool ownTitleBar = std::string_view(editor.program) == "featherpad" && reported &&
                                 window->buffer.size.height > reported->size.height + 3;
        const Point decoration = ownTitleBar ? Point{3, 30} : Point{0, 0};
        const Point onFirst{from.origin.x + decoration.x + first->origin.x + first->size.width / 2,
                            from.origin.y + decoration.y + first->origin.y +
                                first->size.height / 2};
        const Point onSecond{onFirst.x, onFirst.y + first->size.height};

        const auto systemWide = accessibility_->createSystemWide();
        const auto start = SteadyClock::now();
        const auto element = systemWide.copyElementAtPosition(static_cast<float>(onFirst.x),
                                                              static_cast<float>(onFirst.y));
        const double hitTest = millisecondsSince(start);
        ASSERT_TRUE(element);
        EXPECT_NE(valueOf(*element).find(u"Sentence one"), std::u16string::npos);
        if (std::string_view(editor.program) != "featherpad") {
            EXPECT_EQ(sentenceAt(*element, onFirst), u"Sentence one is short.");
            const auto below = systemWide.copyElementAtPosition(static_cast<float>(onSecond.x),
                                                                static_cast<float>(onSecond.y));
            ASSERT_TRUE(below);
            EXPECT_EQ(sentenceAt(*below, onSecond), u"Sentence two is here.");
        }
        std::cout << editor.program << " in " << windows_->name() << "'s list: frame "
                  << window->frame.origin.x << "," << window->frame.origin.y << " buffer "
                  << window->buffer.origin.x << "," << window->buffer.origin.y
                  << ", element at a point " << hitTest << " ms\n";
    }
}

// An X client's window in the compositor's list is looked into through X, as in an X11 session:
// an xterm, which is not on the bus, is itself the element there.
TEST_F(CompositorListDesktopTest, AnXClientsWindowIsFoundThroughX) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no XWayland";
    }
    const ChildProcess xterm({"xterm", "-T", "Off the bus", "-e", "sleep", "300"}, {}, 300s);
    std::optional<CompositorWindow> window;
    ASSERT_TRUE(pumpUntil(
        [&] {
            auto scene = windows_->scene();
            const auto* shown = std::get_if<CompositorScene>(&scene);
            for (const auto& listed :
                 shown != nullptr ? shown->windows : std::vector<CompositorWindow>{}) {
                if (listed.xwayland && listed.active && listed.frame.size.width > 1) {
                    window = listed;
                    return true;
                }
            }
            return false;
        },
        patience));
    const Point middle{window->frame.origin.x + window->frame.size.width / 2,
                       window->frame.origin.y + window->frame.size.height / 2};
    const auto element = accessibility_->createSystemWide().copyElementAtPosition(
        static_cast<float>(middle.x), static_cast<float>(middle.y));
    ASSERT_TRUE(element);
    const auto title = element->copyAttributeValue(AXAttribute::title);
    const auto* text = title ? title->get<std::u16string>() : nullptr;
    EXPECT_EQ(text ? *text : u"", u"Off the bus");
}

} // namespace
} // namespace velquin
