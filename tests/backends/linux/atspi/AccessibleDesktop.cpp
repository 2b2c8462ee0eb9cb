#include "AccessibleDesktop.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace velquin {
namespace {

constexpr std::chrono::seconds lifetime(180);

} // namespace

AccessibleDesktop::AccessibleDesktop()
    : bus_(display_) {
    std::filesystem::create_directory(directory_.path() / "runtime");
    std::filesystem::permissions(directory_.path() / "runtime", std::filesystem::perms::owner_all);
    startAccessibilityBus();
    setenv("DISPLAY", display_.name().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().c_str(), 1);
}

void AccessibleDesktop::startAccessibilityBus() {
    if (!bus_.startAccessibilityBus(true)) {
        throw std::runtime_error("the accessibility bus did not start");
    }
    registry_ = std::make_unique<ChildProcess>(std::vector<std::string>{VELQUIN_AT_SPI2_REGISTRYD},
                                               environment(), lifetime);
    // What the bus launcher of a session does: Qt 5 looks for the bus there.
    const std::string advertise = R"sh(address=$(gdbus call --session --dest org.a11y.Bus \
        --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress) &&
        address=${address#*\'} && address=${address%\'*} &&
        xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address")sh";
    if (runToEnd({"sh", "-c", advertise}, environment()) != 0) {
        throw std::runtime_error("the accessibility bus could not be advertised");
    }
}

void AccessibleDesktop::restartAccessibilityBus() {
    registry_.reset();
    bus_.stopAccessibilityBus();
    startAccessibilityBus();
}

std::map<std::string, std::string> AccessibleDesktop::environment() const {
    auto variables = display_.environment();
    variables["DBUS_SESSION_BUS_ADDRESS"] = bus_.address();
    variables["XDG_RUNTIME_DIR"] = (directory_.path() / "runtime").string();
    variables["HOME"] = directory_.path().string();
    variables["GSETTINGS_BACKEND"] = "memory";
    variables["QT_ACCESSIBILITY"] = "1";
    return variables;
}

std::unique_ptr<ChildProcess> AccessibleDesktop::startMousepad(const std::string& text) {
    return startEditor("mousepad", text);
}

std::unique_ptr<ChildProcess> AccessibleDesktop::startEditor(const std::string& program,
                                                             const std::string& text) {
    // Each on its own, not handing the document to an instance already running.
    const std::string ownInstance = program == "mousepad" ? "--disable-server" : "--standalone";
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{program, ownInstance, writeDocument(text).string()}, environment(),
        lifetime);
}

std::filesystem::path AccessibleDesktop::writeDocument(const std::string& text) {
    const auto document = directory_.path() / ("document" + std::to_string(++documents_) + ".txt");
    std::ofstream(document) << text;
    return document;
}

std::unique_ptr<ChildProcess> AccessibleDesktop::startFeatherPad(const std::string& text) {
    auto variables = environment();
    variables["QT_QPA_PLATFORM"] = "xcb";
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{"featherpad", writeDocument(text).string()}, variables, lifetime);
}

std::unique_ptr<ChildProcess> AccessibleDesktop::startGnomeCalculator() {
    return std::make_unique<ChildProcess>(std::vector<std::string>{"gnome-calculator"},
                                          environment(), lifetime);
}

std::unique_ptr<ChildProcess> AccessibleDesktop::startPasswordEntry(const std::string& secret) {
    // The system's Python, which has the GTK bindings.
    auto entry = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/python3", VELQUIN_PASSWORD_ENTRY_SCRIPT, secret, "{fd}"},
        environment(), lifetime);
    if (entry->readLine(std::chrono::seconds(30)) != "ready") {
        throw std::runtime_error("the password entry did not start");
    }
    return entry;
}

std::unique_ptr<ChildProcess> AccessibleDesktop::startXterm(const std::string& title,
                                                            const std::string& line) {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{"xterm", "-title", title, "-geometry", "60x8+0+0", "-e", "sh",
                                 "-c", "printf '%s\\n' \"$0\"; exec sleep infinity", line},
        environment(), lifetime);
}

bool AccessibleDesktop::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return runToEnd(std::move(arguments), environment(), std::chrono::seconds(10)) == 0;
}

void AccessibleDesktop::ownPrimarySelection(const std::string& text) {
    ownSelection("primary", text);
}

void AccessibleDesktop::ownClipboard(const std::string& text) {
    ownSelection("clipboard", text);
}

void AccessibleDesktop::ownSelection(const std::string& selection, const std::string& text) {
    // xclip stays as the owner until another client takes the selection, or its group ends.
    selectionOwners_.push_back(std::make_unique<ChildProcess>(
        std::vector<std::string>{"sh", "-c", "printf %s \"$0\" | xclip -selection $1 -quiet", text,
                                 selection},
        environment(), lifetime));
}

std::optional<std::string> AccessibleDesktop::clipboardText() {
    ChildProcess xclip({"bash", "-c", "exec >&$0; xclip -selection clipboard -o; echo", "{fd}"},
                       environment(), std::chrono::seconds(10));
    return xclip.readLine(std::chrono::seconds(5));
}

} // namespace velquin
