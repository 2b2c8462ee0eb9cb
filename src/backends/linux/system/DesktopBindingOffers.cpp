#include "backends/linux/system/DesktopBindingOffers.h"

#include "backends/linux/system/GnomeCustomKeybindings.h"
#include "backends/linux/system/KWinModifierOnlyShortcut.h"
#include "platform/services/AtomicFileReplace.h"
#include "platform/services/Text.h"

#include <QDBusMessage>
#include <QProcess>
#include <fstream>
#include <sstream>

namespace velquin {
namespace {

constexpr int gsettingsTimeoutMs = 3000;

struct ProgramRun {
    bool ok = false;
    std::string output;
    std::string problem;
};

// Runs `program` with `arguments` as they are, no shell in between.
ProgramRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(gsettingsTimeoutMs)) {
        process.kill();
        process.waitForFinished(gsettingsTimeoutMs);
        return {false, {}, program.toStdString() + " did not finish"};
    }
    const auto error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return {false,
                {},
                program.toStdString() + " failed" +
                    (error.isEmpty() ? std::string() : ": " + error.toStdString())};
    }
    return {true, process.readAllStandardOutput().toStdString(), {}};
}

ProgramRun gsettings(const QStringList& arguments) {
    return run(QStringLiteral("gsettings"), arguments);
}

std::optional<std::string> fileText(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::string();
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const std::u16string kdeMenuTitle = u"Translate with a Tap of Control in KWin...";
const std::u16string gnomeMenuTitle = u"Add Velquin's Keys to GNOME...";

} // namespace

BindingDesktop bindingDesktopFrom(std::string_view currentDesktops, bool swaySocket) {
    while (!currentDesktops.empty()) {
        const auto end = currentDesktops.find(':');
        const auto name = currentDesktops.substr(0, end);
        if (name == "KDE") {
            return BindingDesktop::KDE;
        }
        if (name == "GNOME") {
            return BindingDesktop::GNOME;
        }
        if (name == "sway") {
            return BindingDesktop::Sway;
        }
        currentDesktops.remove_prefix(end == std::string_view::npos ? currentDesktops.size()
                                                                    : end + 1);
    }
    return swaySocket ? BindingDesktop::Sway : BindingDesktop::Other;
}

std::u16string swayBindingLines() {
    return u"bindsym --release Control_L exec velquin --translate\n"
           u"bindsym Mod1+space exec velquin --typing-panel";
}

DesktopBindingOffers::DesktopBindingOffers(BindingDesktop desktop, Log& log,
                                           QDBusConnection sessionBus, std::filesystem::path kwinrc)
    : desktop_(desktop)
    , log_(log)
    , bus_(std::move(sessionBus))
    , kwinrc_(std::move(kwinrc)) {}

std::optional<DesktopBindingOffer> DesktopBindingOffers::offer() {
    switch (desktop_) {
    case BindingDesktop::KDE:
        return kdeOffer();
    case BindingDesktop::GNOME:
        return gnomeOffer();
    case BindingDesktop::Sway:
        return DesktopBindingOffer{
            u"Keys for Sway...",
            u"Native Wayland windows send Velquin no keys, so sway has to run Velquin's commands "
            u"for them. Add these lines to sway's configuration (~/.config/sway/config), then "
            u"reload it (Mod+Shift+C):\n\n" +
                swayBindingLines() +
                u"\n\nA tap of left Control alone then translates the text; tapping it again "
                u"while the translation shows pastes it. Alt+Space opens the typing panel, which "
                u"sway leaves free.",
            std::nullopt};
    case BindingDesktop::Other:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<DesktopBindingOffer> DesktopBindingOffers::kdeOffer() {
    if (kwinrc_.empty()) {
        return std::nullopt;
    }
    const auto text = fileText(kwinrc_);
    if (!text) {
        return std::nullopt;
    }
    const auto edit = kwinrcWithControlTap(*text);
    switch (edit.outcome) {
    case KWinControlTapEdit::Outcome::AlreadyThere:
        return std::nullopt;
    case KWinControlTapEdit::Outcome::Locked:
        return DesktopBindingOffer{kdeMenuTitle,
                                   u"KWin's shortcuts for modifier keys are locked by the system "
                                   u"administrator, so Velquin cannot add its Control tap.",
                                   std::nullopt};
    case KWinControlTapEdit::Outcome::TakenByAnother:
        return DesktopBindingOffer{
            kdeMenuTitle,
            u"A tap of Control alone already calls " + toUtf16(edit.other) +
                u" in KWin; Velquin leaves it as it is. To translate with other keys, bind the "
                u"command \"velquin --translate\" in System Settings, Shortcuts.",
            std::nullopt};
    case KWinControlTapEdit::Outcome::Added:
        break;
    }
    return DesktopBindingOffer{
        kdeMenuTitle,
        u"KWin can ask Velquin to translate when Control is tapped alone (pressed and released "
        u"with no other key), in every application, also those that send Velquin no keys (GTK 4). "
        u"Tapping Control again while the translation shows pastes it.\n\nVelquin adds this line "
        u"to the [ModifierOnlyShortcuts] group of " +
            toUtf16(kwinrc_.string()) + u" and has KWin read it again:\nControl=" +
            toUtf16(kwinControlTapCall),
        u"Add"};
}

std::optional<DesktopBindingOffer> DesktopBindingOffers::gnomeOffer() {
    const auto list = gsettings({QStringLiteral("get"), QString::fromLatin1(gnomeMediaKeysSchema),
                                 QStringLiteral("custom-keybindings")});
    if (!list.ok) {
        log_.write("GNOME's custom keybindings cannot be read: " + list.problem);
        return std::nullopt;
    }
    std::vector<std::string> paths;
    for (const auto& binding : velquinGnomeKeybindings()) {
        paths.push_back(binding.path);
    }
    if (customKeybindingsHold(list.output, paths)) {
        return std::nullopt;
    }
    return DesktopBindingOffer{
        gnomeMenuTitle,
        u"Native Wayland windows send Velquin no keys, so GNOME has to run Velquin's commands "
        u"for them. Velquin adds two custom shortcuts (Settings, Keyboard, Custom Shortcuts), "
        u"next to yours:\n\nSuper+T: velquin --translate, which translates the text; pressed "
        u"again while the translation shows, it pastes it.\nCtrl+Alt+Space: velquin "
        u"--typing-panel, which opens the typing panel.",
        u"Add"};
}

std::u16string DesktopBindingOffers::addBindings() {
    switch (desktop_) {
    case BindingDesktop::KDE:
        return addToKWin();
    case BindingDesktop::GNOME:
        return addToGnome();
    case BindingDesktop::Sway:
    case BindingDesktop::Other:
        break;
    }
    return u"Velquin cannot add keys to this desktop.";
}

std::u16string DesktopBindingOffers::addToKWin() {
    const auto text = fileText(kwinrc_);
    if (!text) {
        return u"Velquin could not read " + toUtf16(kwinrc_.string()) + u": nothing was changed.";
    }
    const auto edit = kwinrcWithControlTap(*text);
    if (edit.outcome == KWinControlTapEdit::Outcome::AlreadyThere) {
        return u"A tap of Control already asks Velquin to translate.";
    }
    if (edit.outcome != KWinControlTapEdit::Outcome::Added) {
        return u"KWin's Control tap is not Velquin's to change: nothing was changed.";
    }
    std::string problem;
    if (!replaceFileContents(kwinrc_, edit.text, problem)) {
        log_.write("KWin's configuration could not be written: " + problem);
        return u"Velquin could not write KWin's configuration: " + toUtf16(problem);
    }
    log_.write("Added KWin's Control tap to " + kwinrc_.string());
    const auto reply = bus_.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/KWin"), QStringLiteral("org.kde.KWin"),
        QStringLiteral("reconfigure")));
    if (reply.type() == QDBusMessage::ErrorMessage) {
        log_.write("KWin could not be asked to reconfigure: " + reply.errorMessage().toStdString());
        return u"The Control tap is in KWin's configuration; it works once KWin reads it again "
               u"(at the next login).";
    }
    return u"A tap of Control alone now translates the text; tapping it again while the "
           u"translation shows pastes it.";
}

std::u16string DesktopBindingOffers::addToGnome() {
    const auto schema = QString::fromLatin1(gnomeMediaKeysSchema);
    const auto list =
        gsettings({QStringLiteral("get"), schema, QStringLiteral("custom-keybindings")});
    if (!list.ok) {
        return u"Velquin could not read GNOME's custom shortcuts: " + toUtf16(list.problem);
    }
    std::vector<std::string> paths;
    for (const auto& binding : velquinGnomeKeybindings()) {
        const auto relocated =
            QString::fromLatin1(gnomeCustomKeybindingSchema) + QLatin1Char(':') + q(binding.path);
        for (const auto& [key, value] :
             {std::pair{"name", binding.name}, std::pair{"command", binding.command},
              std::pair{"binding", binding.binding}}) {
            const auto set = gsettings({QStringLiteral("set"), relocated, QString::fromLatin1(key),
                                        q(gvariantStringText(value))});
            if (!set.ok) {
                return u"Velquin could not add its GNOME shortcuts: " + toUtf16(set.problem);
            }
        }
        paths.push_back(binding.path);
    }
    // Read again just before writing, so that a shortcut the user added meanwhile stays too.
    const auto current =
        gsettings({QStringLiteral("get"), schema, QStringLiteral("custom-keybindings")});
    const auto updated = current.ok ? customKeybindingsWith(current.output, paths) : std::nullopt;
    if (!updated) {
        return u"Velquin could not read GNOME's list of custom shortcuts: nothing was changed.";
    }
    const auto set = gsettings(
        {QStringLiteral("set"), schema, QStringLiteral("custom-keybindings"), q(*updated)});
    if (!set.ok) {
        return u"Velquin could not add its GNOME shortcuts: " + toUtf16(set.problem);
    }
    log_.write("Added Velquin's GNOME custom keybindings");
    return u"Super+T now translates the text (pressed again, it pastes the translation), and "
           u"Ctrl+Alt+Space opens the typing panel.";
}

} // namespace velquin
