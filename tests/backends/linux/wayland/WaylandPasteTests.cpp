#include "backends/linux/wayland/ClipboardMimeTypes.h"
#include "backends/linux/wayland/ClipboardSends.h"
#include "backends/linux/wayland/KeyChord.h"
#include "backends/linux/wayland/PasteMeans.h"
#include "backends/linux/wayland/XkbKeymap.h"
#include "platform/ports/ModifierFlags.h"
#include "platform/ports/Pasteboard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace velquin {
namespace {

using Types = std::vector<std::string>;

TEST(ClipboardMimeTypes, keepTheOwnersOrderOnceEachWithoutTheSelectionProtocolsOwnTargets) {
    EXPECT_EQ(savableMimeTypes({"TARGETS", "text/html", "text/plain;charset=utf-8", "TIMESTAMP",
                                "text/html", "GTK_TEXT_BUFFER_CONTENTS", "image/png", "",
                                "application/x-qt-image", "SAVE_TARGETS", "MULTIPLE"}),
              (Types{"text/html", "text/plain;charset=utf-8", "image/png"}));
}

TEST(ClipboardMimeTypes, textIsOfferedUnderEveryNameAndReadFromTheBestOneOffered) {
    EXPECT_EQ(mimeTypesForType(PasteboardType::string),
              (Types{"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT"}));
    EXPECT_EQ(mimeTypesForType("image/png"), Types{"image/png"});
    EXPECT_EQ(mimeTypesToRead(PasteboardType::string, {"STRING", "text/plain", "UTF8_STRING"}),
              (Types{"UTF8_STRING", "text/plain"}));
    EXPECT_EQ(mimeTypesToRead(PasteboardType::string, {"image/png"}), Types{});
    EXPECT_EQ(mimeTypesToRead("text/html", {"text/plain", "text/html"}), Types{"text/html"});
}

TEST(XkbKeymap, findsTheKeyOfASymbolInTheLayoutThatHasIt) {
    struct Case {
        const char* layout;
        const char* variant;
        std::uint32_t keySym;
        std::optional<KeymapKey> key;
    };
    // evdev codes: KEY_V 47, KEY_DOT 52 (where Dvorak has v), KEY_LEFTCTRL 29.
    const Case cases[] = {
        {"us", "", XKB_KEY_v, KeymapKey{47, 0}},
        {"us", "dvorak", XKB_KEY_v, KeymapKey{52, 0}},
        {"ru,us", "", XKB_KEY_v, KeymapKey{47, 1}},
        {"us", "", XKB_KEY_Control_L, KeymapKey{29, 0}},
        // Only at the shifted level: not a key typed without Shift.
        {"us", "", XKB_KEY_V, std::nullopt},
        {"us", "", XKB_KEY_Cyrillic_ve, std::nullopt},
    };
    for (const auto& test : cases) {
        const auto keymap = XkbKeymap::fromNames(test.layout, test.variant);
        ASSERT_TRUE(keymap) << test.layout;
        EXPECT_EQ(keymap->keyFor(test.keySym), test.key) << test.layout << " " << test.variant;
    }
}

TEST(XkbKeymap, tellsItsTextAndTheMasksOfItsModifiers) {
    const auto keymap = XkbKeymap::fromNames("us");
    ASSERT_TRUE(keymap);
    EXPECT_NE(keymap->text().find("xkb_keymap"), std::string::npos);
    EXPECT_EQ(keymap->modifierMask("Shift"), 1u);
    EXPECT_EQ(keymap->modifierMask("Control"), 4u);
    EXPECT_EQ(keymap->modifierMask("Mod1"), 8u);
    EXPECT_EQ(keymap->modifierMask("NoSuchModifier"), 0u);
    EXPECT_FALSE(XkbKeymap::fromNames("no-such-layout"));
}

TEST(KeyChord, commandAndControlTypeControlAndTheModifiersComeInAFixedOrder) {
    KeyEvent pasteKey;
    pasteKey.keyCode = 9;
    pasteKey.modifierFlags = ModifierFlags::Command;
    EXPECT_EQ(keyChordFor(pasteKey), (KeyChord{{XKB_KEY_Control_L}, XKB_KEY_v}));
    pasteKey.modifierFlags = ModifierFlags::Shift | ModifierFlags::Option | ModifierFlags::Control;
    EXPECT_EQ(keyChordFor(pasteKey),
              (KeyChord{{XKB_KEY_Control_L, XKB_KEY_Alt_L, XKB_KEY_Shift_L}, XKB_KEY_v}));
    pasteKey.modifierFlags = 0;
    pasteKey.keyCode = KeyCode::Escape;
    EXPECT_EQ(keyChordFor(pasteKey), (KeyChord{{}, XKB_KEY_Escape}));
    pasteKey.keyCode = 0xffff;
    EXPECT_EQ(keyChordFor(pasteKey), std::nullopt);
}

TEST(PasteMeans, eachSessionGetsWhatItsCompositorAndPortalOffer) {
    struct Case {
        const char* session;
        Types interfaces;
        bool portalKeyboard;
        PasteMeans means;
    };
    const Types sway{"wl_seat", "zwlr_data_control_manager_v1", "zwp_virtual_keyboard_manager_v1"};
    const Types kwin{"wl_seat", "zwlr_data_control_manager_v1", "org_kde_kwin_fake_input"};
    const Types mutter{"wl_seat", "wl_data_device_manager", "gtk_shell1"};
    const Case cases[] = {
        {"X11", {}, true, {PasteboardMeans::x11Clipboard, KeyPosterMeans::xtest}},
        {"sway", sway, false, {PasteboardMeans::dataControl, KeyPosterMeans::virtualKeyboard}},
        {"sway with a portal",
         sway,
         true,
         {PasteboardMeans::dataControl, KeyPosterMeans::virtualKeyboard}},
        {"KDE", kwin, true, {PasteboardMeans::dataControl, KeyPosterMeans::remoteDesktopPortal}},
        {"KDE without the portal",
         kwin,
         false,
         {PasteboardMeans::dataControl, KeyPosterMeans::xtest}},
        {"GNOME",
         mutter,
         true,
         {PasteboardMeans::x11Clipboard, KeyPosterMeans::remoteDesktopPortal}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(choosePasteMeans(test.interfaces, test.portalKeyboard), test.means)
            << test.session;
    }
}

class ClipboardSendsTest : public testing::Test {
protected:
    int argc_ = 1;
    char name_[8] = "tests";
    char* argv_[1] = {name_};
    QCoreApplication application_{argc_, argv_};
};

template <typename Done> void pumpUntil(Done done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

TEST_F(ClipboardSendsTest, aReaderGetsEveryByteAndOneThatClosesEarlyEndsOnlyItsOwnSend) {
    ClipboardSends sends(std::chrono::seconds(5));
    // More than a pipe holds, so that the writes wait for the readers.
    const auto bytes = std::make_shared<const QByteArray>(3 * 1024 * 1024, 'x');
    int whole[2];
    int early[2];
    ASSERT_EQ(pipe2(whole, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(early, O_CLOEXEC), 0);
    sends.send(whole[1], bytes);
    sends.send(early[1], bytes);
    EXPECT_EQ(sends.underWay(), 2u);
    // Without care the next write into this pipe would end the process with SIGPIPE.
    close(early[0]);
    QByteArray received;
    fcntl(whole[0], F_SETFL, O_NONBLOCK);
    char buffer[65536];
    pumpUntil([&] {
        ssize_t got;
        while ((got = read(whole[0], buffer, sizeof buffer)) > 0) {
            received.append(buffer, got);
        }
        return got == 0;
    });
    close(whole[0]);
    EXPECT_EQ(received.size(), bytes->size());
    EXPECT_EQ(sends.underWay(), 0u);
}

TEST_F(ClipboardSendsTest, aReaderThatNeverReadsIsLetGoAtTheTimeLimit) {
    ClipboardSends sends(std::chrono::milliseconds(50));
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    sends.send(ends[1], std::make_shared<const QByteArray>(1024 * 1024, 'x'));
    pumpUntil([&] { return sends.underWay() == 0; });
    EXPECT_EQ(sends.underWay(), 0u);
    close(ends[0]);
}

} // namespace
} // namespace velquin
