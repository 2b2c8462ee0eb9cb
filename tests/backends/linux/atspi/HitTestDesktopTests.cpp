#include "AccessibleDesktop.h"
#include "EventPump.h"
#include "SilentSelectionOwner.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiFocusedElement.h"
#include "platform/services/Text.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr char featherPadDocument[] = "Quick brown foxes jump over lazy dogs";
constexpr char geditDocument[] = "A document that must not be read through a menu";
constexpr char terminalTitle[] = "Velquin test terminal";
// Alone on the terminal's first line, whose first cell lies at the window's top left.
constexpr char terminalWord[] = "velquin";
constexpr Point onTerminalWord{10, 8};
constexpr Point inTerminal{100, 60};
// Real applications on a loaded machine.
constexpr auto patience = 15s;

std::optional<std::u16string> stringOf(const AXUIElement& element, const char* attribute) {
    const auto value = element.copyAttributeValue(attribute);
    const auto* string = value ? value->get<std::u16string>() : nullptr;
    return string ? std::optional<std::u16string>(*string) : std::nullopt;
}

std::optional<AXUIElement> elementOf(const AXUIElement& element, const char* attribute) {
    const auto value = element.copyAttributeValue(attribute);
    const auto* found = value ? value->get<AXUIElement>() : nullptr;
    return found ? std::optional<AXUIElement>(*found) : std::nullopt;
}

std::u16string utf16(const char* text) {
    return toUtf16(text);
}

// The first element on the screen below `roots` that `matches`; GTK 4 marks what is on the
// screen visible instead of showing.
AccessibleRef findShownBelow(std::deque<AccessibleRef> pending,
                             const std::function<bool(AtspiAccessible*)>& matches,
                             AtspiStateType shown = ATSPI_STATE_SHOWING) {
    for (int visited = 0; !pending.empty() && visited < 5000; ++visited) {
        auto node = std::move(pending.front());
        pending.pop_front();
        const bool application = roleOf(node.get()) == ATSPI_ROLE_APPLICATION;
        if (!application && !hasState(node.get(), shown).value_or(false)) {
            continue;
        }
        if (!application && matches(node.get())) {
            return node;
        }
        for (auto& child : childrenOf(node.get()).value_or(std::vector<AccessibleRef>{})) {
            pending.push_back(std::move(child));
        }
    }
    return {};
}

// The same among the elements of the application `name`.
AccessibleRef findShown(const std::string& name,
                        const std::function<bool(AtspiAccessible*)>& matches,
                        AtspiStateType shown = ATSPI_STATE_SHOWING) {
    std::deque<AccessibleRef> applications;
    for (auto& application : otherApplications(getpid())) {
        if (nameOf(application.get()) == name) {
            applications.push_back(std::move(application));
        }
    }
    return findShownBelow(std::move(applications), matches, shown);
}

std::function<bool(AtspiAccessible*)> named(AtspiRole role, const std::string& name) {
    return [role, name](AtspiAccessible* accessible) {
        return roleOf(accessible) == role && nameOf(accessible) == name;
    };
}

std::optional<Point> centreOf(const AccessibleRef& accessible) {
    const auto extents = accessible ? extentsOf(accessible.get()) : std::nullopt;
    if (!extents) {
        return std::nullopt;
    }
    return Point{extents->origin.x + extents->size.width / 2,
                 extents->origin.y + extents->size.height / 2};
}

class HitTestDesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        desktop_ = std::make_unique<AccessibleDesktop>();
        featherPad_ = desktop_->startFeatherPad(featherPadDocument);
        gedit_ = desktop_->startEditor("gedit", geditDocument);
        mousepad_ = desktop_->startMousepad(geditDocument);
        xterm_ = desktop_->startXterm(terminalTitle, terminalWord);
        accessibility_ = std::make_unique<AtspiAccessibility>(desktop_->display().name());
        // Each window mapped before any test raises one above the others.
        for (const char* windowClass : {"FeatherPad", "gedit", "Mousepad", "XTerm"}) {
            desktop_->xdotool({"search", "--sync", "--onlyvisible", "--class", windowClass});
        }
    }
    static void TearDownTestSuite() {
        accessibility_.reset();
        xterm_.reset();
        mousepad_.reset();
        gedit_.reset();
        featherPad_.reset();
        desktop_.reset();
    }
    void SetUp() override {
        ensureQtApplication();
        ASSERT_TRUE(accessibility_->isConnected());
    }

    static std::optional<AXUIElement> elementAt(Point point) {
        return accessibility_->createSystemWide().copyElementAtPosition(
            static_cast<float>(point.x), static_cast<float>(point.y));
    }

    // Without a window manager every window stands at the origin: the one raised last is on top.
    static bool raise(const char* windowClass) {
        return desktop_->xdotool(
            {"search", "--sync", "--onlyvisible", "--class", windowClass, "windowraise", "%@"});
    }

    static bool click(Point point, int times = 1) {
        return desktop_->xdotool({"mousemove", std::to_string(static_cast<int>(point.x)),
                                  std::to_string(static_cast<int>(point.y)), "click", "--repeat",
                                  std::to_string(times), "--delay", "120", "1"});
    }

    // Waits until the element at the centre of what `find` gives has the role, and the text in
    // the attribute.
    static bool hitGives(const std::function<AccessibleRef()>& find, const char* role,
                         const char* attribute, const std::u16string& text) {
        return pumpUntil(
            [&] {
                const auto centre = centreOf(find());
                const auto element = centre ? elementAt(*centre) : std::nullopt;
                return element && stringOf(*element, AXAttribute::role) == utf16(role) &&
                       stringOf(*element, attribute) == text;
            },
            patience);
    }

    // Opens gedit's ☰ menu: the header bar's rightmost menu button.
    static bool openGeditMenu() {
        if (!raise("gedit")) {
            return false;
        }
        std::optional<Point> button;
        const bool shown = pumpUntil(
            [&] {
                button = centreOf(rightmostMenuButton());
                return button.has_value();
            },
            patience);
        return shown && click(*button) &&
               pumpUntil([] { return static_cast<bool>(preferencesButton()); }, patience);
    }

    static AccessibleRef preferencesButton() {
        return findShown("gedit", named(ATSPI_ROLE_PUSH_BUTTON, "Preferences"));
    }

    static AccessibleRef rightmostMenuButton() {
        AccessibleRef rightmost;
        double rightmostX = -1;
        findShown("gedit", [&](AtspiAccessible* accessible) {
            const auto extents = extentsOf(accessible);
            if (named(ATSPI_ROLE_TOGGLE_BUTTON, "Menu")(accessible) && extents &&
                extents->origin.x > rightmostX) {
                rightmostX = extents->origin.x;
                rightmost = AccessibleRef::retain(accessible);
            }
            return false;
        });
        return rightmost;
    }

    static std::unique_ptr<AccessibleDesktop> desktop_;
    static std::unique_ptr<ChildProcess> featherPad_;
    static std::unique_ptr<ChildProcess> gedit_;
    static std::unique_ptr<ChildProcess> mousepad_;
    static std::unique_ptr<ChildProcess> xterm_;
    static std::unique_ptr<AtspiAccessibility> accessibility_;
};

std::unique_ptr<AccessibleDesktop> HitTestDesktopTest::desktop_;
std::unique_ptr<ChildProcess> HitTestDesktopTest::featherPad_;
std::unique_ptr<ChildProcess> HitTestDesktopTest::gedit_;
std::unique_ptr<ChildProcess> HitTestDesktopTest::mousepad_;
std::unique_ptr<ChildProcess> HitTestDesktopTest::xterm_;
std::unique_ptr<AtspiAccessibility> HitTestDesktopTest::accessibility_;

TEST_F(HitTestDesktopTest, QtTextViewUnderThePointerGivesTheDocument) {
    ASSERT_TRUE(raise("FeatherPad"));
    EXPECT_TRUE(hitGives(
        [] {
            return findShown("FeatherPad", [](AtspiAccessible* accessible) {
                return roleOf(accessible) == ATSPI_ROLE_TEXT &&
                       textOf(accessible) == featherPadDocument;
            });
        },
        "AXTextArea", AXAttribute::value, utf16(featherPadDocument)));
}

// Open menus are pop-up windows of their own, over the window and past its edge.
TEST_F(HitTestDesktopTest, AnOpenMenuOfTheMenuBarIsReadInsteadOfTheWindowBelow) {
    const struct {
        const char* windowClass;
        const char* application;
        AtspiRole menuRole;
        const char* item;
    } cases[] = {
        {"FeatherPad", "FeatherPad", ATSPI_ROLE_MENU_ITEM, "Quit"},
        {"Mousepad", "mousepad", ATSPI_ROLE_MENU, "Quit"},
    };
    for (const auto& [windowClass, application, menuRole, item] : cases) {
        SCOPED_TRACE(windowClass);
        ASSERT_TRUE(raise(windowClass));
        std::optional<Point> file;
        ASSERT_TRUE(pumpUntil(
            [&] {
                file = centreOf(findShown(application, named(menuRole, "File")));
                return file.has_value();
            },
            patience));
        ASSERT_TRUE(click(*file));
        // GTK pads item names where it draws the accelerator.
        const auto quit = [application = std::string(application), itemName = std::string(item)] {
            return findShown(application, [&](AtspiAccessible* accessible) {
                const auto name = nameOf(accessible).value_or("");
                return roleOf(accessible) == ATSPI_ROLE_MENU_ITEM &&
                       name.substr(0, name.find_last_not_of(' ') + 1) == itemName;
            });
        };
        EXPECT_TRUE(hitGives(quit, "AXMenuItem", AXAttribute::title, utf16(item)));
        ASSERT_TRUE(desktop_->xdotool({"key", "Escape"}));
        ASSERT_TRUE(pumpUntil([&] { return !quit(); }, patience));
    }
}

TEST_F(HitTestDesktopTest, AnOpenPopoverMenuIsReadInsteadOfTheDocumentBehindIt) {
    ASSERT_TRUE(openGeditMenu());
    EXPECT_TRUE(hitGives(preferencesButton, "AXButton", AXAttribute::title, u"Preferences"));
    EXPECT_TRUE(hitGives(
        [] { return findShown("gedit", named(ATSPI_ROLE_PUSH_BUTTON, "Find and Replace…")); },
        "AXButton", AXAttribute::title, u"Find and Replace…"));
    // The button closes what it opened.
    const auto button = centreOf(rightmostMenuButton());
    ASSERT_TRUE(button && click(*button));
    EXPECT_TRUE(pumpUntil(
        [] {
            const auto centre = centreOf(rightmostMenuButton());
            const auto below =
                centre ? elementAt({centre->x, centre->y + 120}) : std::optional<AXUIElement>();
            return below && stringOf(*below, AXAttribute::value) == utf16(geditDocument);
        },
        patience));
}

TEST_F(HitTestDesktopTest, NotebookPagesOfADialogGiveTheirCheckBoxesAndTabs) {
    ASSERT_TRUE(openGeditMenu());
    const auto centre = centreOf(preferencesButton());
    ASSERT_TRUE(centre && click(*centre));
    // The first page shows, the others are hidden behind their tabs.
    EXPECT_TRUE(hitGives(
        [] { return findShown("gedit", named(ATSPI_ROLE_CHECK_BOX, "Display line numbers")); },
        "AXCheckBox", AXAttribute::title, u"Display line numbers"));
    EXPECT_TRUE(hitGives(
        [] { return findShown("gedit", named(ATSPI_ROLE_CHECK_BOX, "Enable text wrapping")); },
        "AXCheckBox", AXAttribute::title, u"Enable text wrapping"));
    EXPECT_TRUE(hitGives([] { return findShown("gedit", named(ATSPI_ROLE_PAGE_TAB, "Editor")); },
                         "AXRadioButton", AXAttribute::title, u"Editor"));

    const auto dialog = findShown("gedit", named(ATSPI_ROLE_FRAME, "Preferences"));
    const auto close = centreOf(findShownBelow({dialog}, named(ATSPI_ROLE_PUSH_BUTTON, "Close")));
    ASSERT_TRUE(close && click(*close));
    EXPECT_TRUE(pumpUntil(
        [] { return !findShown("gedit", named(ATSPI_ROLE_FRAME, "Preferences")); }, patience));
}

TEST_F(HitTestDesktopTest, AWindowNotOnTheBusIsTheElementWithItsClientsPrimarySelection) {
    ASSERT_TRUE(raise("XTerm"));
    std::optional<AXUIElement> window;
    ASSERT_TRUE(pumpUntil(
        [&] {
            window = elementAt(inTerminal);
            return window && stringOf(*window, AXAttribute::title) == utf16(terminalTitle);
        },
        patience));
    EXPECT_EQ(stringOf(*window, AXAttribute::role), AXRole::window);
    EXPECT_TRUE(window->processIdentifier().has_value());
    EXPECT_FALSE(window->isAttributeSettable(AXAttribute::selectedText));
    EXPECT_FALSE(window->setAttributeValue(AXAttribute::selectedText, AXValue{u"x"}));
    const auto application = elementOf(*window, AXAttribute::parent);
    ASSERT_TRUE(application);
    EXPECT_EQ(stringOf(*application, AXAttribute::role), AXRole::application);
    EXPECT_EQ(stringOf(*application, AXAttribute::title), u"XTerm");
    const auto children = application->copyAttributeValue(AXAttribute::children);
    const auto* list = children ? children->get<AXValue::List>() : nullptr;
    ASSERT_TRUE(list && list->size() == 1 && (*list)[0].get<AXUIElement>());
    EXPECT_EQ(stringOf(*(*list)[0].get<AXUIElement>(), AXAttribute::title), utf16(terminalTitle));

    desktop_->ownPrimarySelection("held by another client");
    ASSERT_TRUE(pumpUntil([&] { return !window->copyAttributeValue(AXAttribute::selectedText); },
                          patience));

    ASSERT_TRUE(click(onTerminalWord, 2));
    EXPECT_TRUE(pumpUntil(
        [&] { return stringOf(*window, AXAttribute::selectedText) == utf16(terminalWord); },
        patience));
}

TEST_F(HitTestDesktopTest, TheTerminalUnderThePointerWinsOverTheFocusedWindow) {
    ASSERT_TRUE(raise("XTerm"));
    ASSERT_TRUE(desktop_->xdotool(
        {"search", "--sync", "--onlyvisible", "--class", "gedit", "windowfocus", "%1"}));
    EXPECT_TRUE(pumpUntil(
        [] {
            const auto element = elementAt(inTerminal);
            return element && stringOf(*element, AXAttribute::role) == AXRole::window &&
                   stringOf(*element, AXAttribute::title) == utf16(terminalTitle);
        },
        patience));
}

// GTK 4 gives extents relative to its window and answers no at-point request.
TEST_F(HitTestDesktopTest, Gtk4WindowRelativeExtentsAreFoundOnTheScreen) {
    if (std::system("command -v gnome-calculator >/dev/null") != 0) {
        GTEST_SKIP() << "gnome-calculator (GTK 4) is not installed";
    }
    const auto calculator = desktop_->startGnomeCalculator();
    constexpr Point windowOrigin{200, 150};
    ASSERT_TRUE(
        desktop_->xdotool({"search", "--sync", "--onlyvisible", "--class", "gnome-calculator",
                           "windowmove", "%1", std::to_string(static_cast<int>(windowOrigin.x)),
                           std::to_string(static_cast<int>(windowOrigin.y)), "windowraise", "%1"}));
    // The shadow GTK draws round the window moves the button by a few pixels only.
    const auto undo = [windowOrigin] {
        const auto centre = centreOf(findShown(
            "gnome-calculator", named(ATSPI_ROLE_PUSH_BUTTON, "Undo"), ATSPI_STATE_VISIBLE));
        return centre ? std::optional<Point>(
                            Point{windowOrigin.x + centre->x, windowOrigin.y + centre->y})
                      : std::nullopt;
    };
    std::optional<Point> point;
    ASSERT_TRUE(pumpUntil([&] { return (point = undo()).has_value(); }, patience));
    std::optional<AXUIElement> element;
    EXPECT_TRUE(pumpUntil(
        [&] {
            // At a user's pace: a flood of requests would keep the calculator's answers to the
            // hit test, which waits only so long, late on a loaded machine.
            pumpUntil([] { return false; }, 100ms);
            element = elementAt(*point);
            return element && stringOf(*element, AXAttribute::title) == u"Undo" &&
                   element->processIdentifier().has_value();
        },
        patience))
        << "at " << point->x << "," << point->y << " the hit test gives "
        << (element ? toUtf8(stringOf(*element, AXAttribute::role).value_or(u"no role")) + " " +
                          toUtf8(stringOf(*element, AXAttribute::title).value_or(u""))
                    : std::string("nothing"));
}

// GTK 4.8's text view lies below stack pages that have no extents at all, is never "showing",
// tells character extents relative to its window only, and leaves a request for the offset at a
// point unanswered.
TEST_F(HitTestDesktopTest, Gtk4TextViewGivesItsDocumentTheSentenceUnderThePointAndItsFocus) {
    if (std::system("command -v gnome-text-editor >/dev/null") != 0) {
        GTEST_SKIP() << "gnome-text-editor (GTK 4) is not installed";
    }
    constexpr char document[] = "Hello world. Velquin translates the text under the pointer.";
    const auto editor = desktop_->startEditor("gnome-text-editor", document);
    constexpr Point windowOrigin{300, 200};
    ASSERT_TRUE(
        desktop_->xdotool({"search", "--sync", "--onlyvisible", "--class", "gnome-text-editor",
                           "windowmove", "%1", std::to_string(static_cast<int>(windowOrigin.x)),
                           std::to_string(static_cast<int>(windowOrigin.y)), "windowraise", "%1",
                           "windowfocus", "%1"}));
    const auto textView = [&] {
        return findShown(
            "gnome-text-editor",
            [&](AtspiAccessible* accessible) {
                return roleOf(accessible) == ATSPI_ROLE_TEXT && textOf(accessible) == document;
            },
            ATSPI_STATE_VISIBLE);
    };
    // The middle of "translates"; without a compositing manager GTK draws a border of a few
    // pixels only round its window, less than half a row.
    const auto offset = static_cast<gint>(std::string_view(document).find("translates") + 5);
    std::optional<Point> point;
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto view = textView();
            const auto text =
                view ? GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(view.get()))
                     : GObjectRef<AtspiText>();
            const auto* extents = text ? atspi_text_get_character_extents(
                                             text.get(), offset, ATSPI_COORD_TYPE_WINDOW, nullptr)
                                       : nullptr;
            if (extents != nullptr && extents->width > 0) {
                point = Point{windowOrigin.x + extents->x + extents->width / 2.0,
                              windowOrigin.y + extents->y + extents->height / 2.0};
            }
            g_free(const_cast<AtspiRect*>(extents));
            return point.has_value();
        },
        patience));
    std::optional<AXUIElement> element;
    std::optional<std::int64_t> index;
    EXPECT_TRUE(pumpUntil(
        [&] {
            pumpUntil([] { return false; }, 100ms);
            element = elementAt(*point);
            index = element ? element->characterIndexAtPosition(static_cast<float>(point->x),
                                                                static_cast<float>(point->y))
                            : std::nullopt;
            return index.has_value();
        },
        patience))
        << "at " << point->x << "," << point->y << " the hit test gives "
        << (element ? toUtf8(stringOf(*element, AXAttribute::role).value_or(u"no role"))
                    : std::string("nothing"));
    ASSERT_TRUE(element);
    EXPECT_EQ(stringOf(*element, AXAttribute::role), utf16("AXTextArea"));
    EXPECT_EQ(stringOf(*element, AXAttribute::value), utf16(document));
    ASSERT_TRUE(index);
    EXPECT_NEAR(static_cast<double>(*index), offset, 3);
    EXPECT_EQ(element->textUnitAtIndex(AXTextUnit::sentence, *index),
              utf16("Velquin translates the text under the pointer."));
    // The focus walk reaches the text view, which is visible but not showing.
    EXPECT_TRUE(pumpUntil(
        [&] {
            for (const auto& application : otherApplications(getpid())) {
                const auto focused = nameOf(application.get()) == "gnome-text-editor"
                                         ? focusedElementOf(application.get())
                                         : AccessibleRef();
                if (focused && roleOf(focused.get()) == ATSPI_ROLE_TEXT) {
                    return true;
                }
            }
            return false;
        },
        patience));
}

TEST_F(HitTestDesktopTest, AnOwnerThatNeverAnswersGivesNoSelectedTextAndHoldsNothingUp) {
    SilentSelectionOwner silent(desktop_->display(), "Silent client", 600, 500);
    std::optional<AXUIElement> window;
    ASSERT_TRUE(pumpUntil(
        [&] {
            silent.raise();
            window = elementAt({650, 550});
            return window && stringOf(*window, AXAttribute::title) == u"Silent client";
        },
        patience));
    EXPECT_EQ(window->processIdentifier(), static_cast<int>(SilentSelectionOwner::pid));
    EXPECT_FALSE(window->copyAttributeValue(AXAttribute::selectedText));
    // No class set: the application has no title, and still its one window.
    const auto application = elementOf(*window, AXAttribute::parent);
    ASSERT_TRUE(application);
    EXPECT_FALSE(application->copyAttributeValue(AXAttribute::title));
    EXPECT_EQ(stringOf(*application, AXAttribute::role), AXRole::application);
}

} // namespace
} // namespace velquin
