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
    if (!bus_.startAccessibilityBus(true)) {
        throw std::runtime_error("the accessibility bus did not start");
    }
    std::filesystem::create_directory(directory_.path() / "runtime");
    std::filesystem::permissions(directory_.path() / "runtime", std::filesystem::perms::owner_all);
    registry_ = std::make_unique<ChildProcess>(std::vector<std::string>{VELQUIN_AT_SPI2_REGISTRYD},
                                               environment(), lifetime);
    setenv("DISPLAY", display_.name().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().c_str(), 1);
}

std::map<std::string, std::string> AccessibleDesktop::environment() const {
    auto variables = display_.environment();
    variables["DBUS_SESSION_BUS_ADDRESS"] = bus_.address();
    variables["XDG_RUNTIME_DIR"] = (directory_.path() / "runtime").string();
    variables["HOME"] = directory_.path().string();
    variables["GSETTINGS_BACKEND"] = "memory";
    return variables;
}

std::unique_ptr<ChildProcess> AccessibleDesktop::startMousepad(const std::string& text) {
    const auto document = directory_.path() / ("document" + std::to_string(++documents_) + ".txt");
    std::ofstream(document) << text;
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{"mousepad", "--disable-server", document.string()}, environment(),
        lifetime);
}

std::optional<std::string> AccessibleDesktop::clipboardText() {
    ChildProcess xclip({"bash", "-c", "exec >&$0; xclip -selection clipboard -o; echo", "{fd}"},
                       environment(), std::chrono::seconds(10));
    return xclip.readLine(std::chrono::seconds(5));
}

} // namespace velquin
