#include "backends/linux/system/DesktopBindingOffers.h"
#include "backends/linux/system/GnomeCustomKeybindings.h"
#include "backends/linux/system/KWinModifierOnlyShortcut.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using Outcome = KWinControlTapEdit::Outcome;

const std::string ours = std::string("Control=") + kwinControlTapCall + "\n";

TEST(KWinControlTapTest, TheEntryGoesInItsGroupAndEveryOtherLineStays) {
    struct Case {
        const char* name;
        std::string kwinrc;
        Outcome outcome;
        std::string text;
    };
    const std::string meta = "Meta=org.kde.plasmashell,/PlasmaShell,org.kde.PlasmaShell,"
                             "activateLauncherMenu\n";
    const Case cases[] = {
        {"no file", "", Outcome::Added, "[ModifierOnlyShortcuts]\n" + ours},
        {"other groups only", "[Compositing]\nBackend=OpenGL\n", Outcome::Added,
         "[Compositing]\nBackend=OpenGL\n\n[ModifierOnlyShortcuts]\n" + ours},
        {"no newline at the end", "[Compositing]\nBackend=OpenGL", Outcome::Added,
         "[Compositing]\nBackend=OpenGL\n\n[ModifierOnlyShortcuts]\n" + ours},
        // The user's Meta binding is kept; ours goes after the group's last entry.
        {"the group with Meta", "[ModifierOnlyShortcuts]\n" + meta + "\n[Windows]\nX=1\n",
         Outcome::Added, "[ModifierOnlyShortcuts]\n" + meta + ours + "\n[Windows]\nX=1\n"},
        {"an empty entry is filled", "[ModifierOnlyShortcuts]\nControl=\n" + meta, Outcome::Added,
         "[ModifierOnlyShortcuts]\n" + ours + meta},
        {"a key in another group is not ours", "[Other]\nControl=x\n[ModifierOnlyShortcuts]\n",
         Outcome::Added, "[Other]\nControl=x\n[ModifierOnlyShortcuts]\n" + ours},
        {"a sub-group is another group", "[ModifierOnlyShortcuts][Sub]\nControl=x\n",
         Outcome::Added,
         "[ModifierOnlyShortcuts][Sub]\nControl=x\n\n[ModifierOnlyShortcuts]\n" + ours},
        {"a longer key name", "[ModifierOnlyShortcuts]\nControlX=y\n", Outcome::Added,
         "[ModifierOnlyShortcuts]\nControlX=y\n" + ours},
        {"ours already", "[ModifierOnlyShortcuts]\n" + ours, Outcome::AlreadyThere, ""},
        {"ours with spaces",
         std::string("[ModifierOnlyShortcuts]\nControl = ") + kwinControlTapCall + " \n",
         Outcome::AlreadyThere, ""},
        {"the user's own", "[ModifierOnlyShortcuts]\nControl=org.example,/x,org.example,Go\n",
         Outcome::TakenByAnother, ""},
        {"a locked key", "[ModifierOnlyShortcuts]\nControl[$i]=\n", Outcome::Locked, ""},
        {"a locked group", "[ModifierOnlyShortcuts][$i]\nMeta=\n", Outcome::Locked, ""},
        {"a locked file", "[$i]\n[Compositing]\n", Outcome::Locked, ""},
    };
    for (const auto& c : cases) {
        const auto edit = kwinrcWithControlTap(c.kwinrc);
        EXPECT_EQ(edit.outcome, c.outcome) << c.name;
        EXPECT_EQ(edit.text, c.text) << c.name;
    }
    EXPECT_EQ(kwinrcWithControlTap("[ModifierOnlyShortcuts]\nControl=a,b,c,d\n").other, "a,b,c,d");
}

TEST(GnomeCustomKeybindingsTest, VelquinsPathsAreAddedAfterTheUsersOwn) {
    const std::vector<std::string> paths = {"/v/translate/", "/v/panel/"};
    struct Case {
        const char* list;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"@as []", "['/v/translate/', '/v/panel/']"},
        {"[]", "['/v/translate/', '/v/panel/']"},
        {"['/org/gnome/custom0/']", "['/org/gnome/custom0/', '/v/translate/', '/v/panel/']"},
        {"['/v/panel/', '/mine/']\n", "['/v/panel/', '/mine/', '/v/translate/']"},
        {"['/v/translate/', '/v/panel/']", "['/v/translate/', '/v/panel/']"},
        // A quote in a path of the user's survives the round trip.
        {R"(["/it's/"])", R"(["/it's/", '/v/translate/', '/v/panel/'])"},
        {"", std::nullopt},
        {"No such schema", std::nullopt},
        {"[1, 2]", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(customKeybindingsWith(c.list, paths), c.expected) << c.list;
    }
    EXPECT_TRUE(customKeybindingsHold("['/x/', '/v/panel/', '/v/translate/']", paths));
    EXPECT_FALSE(customKeybindingsHold("['/v/panel/']", paths));
    EXPECT_FALSE(customKeybindingsHold("oops", paths));
}

TEST(GnomeCustomKeybindingsTest, ValuesAreQuotedForGsettings) {
    EXPECT_EQ(gvariantStringText("velquin --translate"), "'velquin --translate'");
    EXPECT_EQ(gvariantStringText("<Super>t"), "'<Super>t'");
    EXPECT_EQ(gvariantStringText("it's \\ here"), R"("it's \\ here")");
    for (const auto& binding : velquinGnomeKeybindings()) {
        EXPECT_TRUE(binding.path.starts_with(
            "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/velquin-"));
        EXPECT_TRUE(binding.path.ends_with("/"));
    }
}

TEST(BindingDesktopTest, TheCurrentDesktopListDecides) {
    EXPECT_EQ(bindingDesktopFrom("KDE", false), BindingDesktop::KDE);
    EXPECT_EQ(bindingDesktopFrom("ubuntu:GNOME", false), BindingDesktop::GNOME);
    EXPECT_EQ(bindingDesktopFrom("sway", false), BindingDesktop::Sway);
    EXPECT_EQ(bindingDesktopFrom("", true), BindingDesktop::Sway);
    EXPECT_EQ(bindingDesktopFrom("XFCE", false), BindingDesktop::Other);
    EXPECT_EQ(bindingDesktopFrom("GNOME-Flashback:GNOME", false), BindingDesktop::GNOME);
}

} // namespace
} // namespace velquin
