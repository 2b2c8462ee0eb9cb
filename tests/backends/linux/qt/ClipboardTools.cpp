#include "ClipboardTools.h"

#include "EventPump.h"
#include "GuiTestDesktop.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <iterator>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds lifetime(60);

} // namespace

std::unique_ptr<ChildProcess> offerOnClipboard(const std::vector<ClipboardFormat>& formats) {
    TemporaryDirectory folder;
    std::vector<std::string> arguments{VELQUIN_CLIPBOARD_OWNER, "{fd}"};
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const auto file = folder.path() / std::to_string(i);
        std::ofstream(file, std::ios::binary) << formats[i].second;
        arguments.push_back(formats[i].first);
        arguments.push_back(file.string());
    }
    auto owner = std::make_unique<ChildProcess>(arguments, GuiTestDesktop::environment(), lifetime);
    if (owner->readLine(10s) != "ready") {
        return nullptr;
    }
    return owner;
}

std::unique_ptr<ChildProcess> startClipboardManager() {
    auto manager =
        std::make_unique<ChildProcess>(std::vector<std::string>{VELQUIN_CLIPBOARD_MANAGER, "{fd}"},
                                       GuiTestDesktop::environment(), lifetime);
    if (manager->readLine(10s) != "ready") {
        return nullptr;
    }
    return manager;
}

std::unique_ptr<ChildProcess> offerWithXclip(const std::string& target, const std::string& text) {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{
            "sh", "-c", "printf %s \"$0\" | exec xclip -quiet -selection clipboard -t \"$1\"", text,
            target},
        GuiTestDesktop::environment(), lifetime);
}

std::optional<std::string> readClipboardWithXclip(const std::string& target) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "out";
    ChildProcess xclip({"sh", "-c", "exec xclip -selection clipboard -o -t \"$0\" > \"$1\"", target,
                        file.string()},
                       GuiTestDesktop::environment(), lifetime);
    std::optional<int> status;
    if (!pumpUntil([&] { return (status = xclip.waitForExit(0ms)).has_value(); }, 10s) ||
        *status != 0) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace velquin
