#include "SwayTreeWindows.h"

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace velquin {
namespace {

std::optional<std::string> swayTree() {
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen("swaymsg -r -t get_tree", "r"),
                                                        pclose);
    if (!pipe) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
        text.append(buffer, read);
    }
    return text;
}

Rect rectOf(const nlohmann::json& rect) {
    return {{rect.value("x", 0.0), rect.value("y", 0.0)},
            {rect.value("width", 0.0), rect.value("height", 0.0)}};
}

// Bottom first: tiled windows, then floating ones in their stacking order.
void collect(const nlohmann::json& node, std::vector<CompositorWindow>& windows) {
    if (node.contains("pid") && node["pid"].is_number_integer() && node.value("visible", true)) {
        CompositorWindow window;
        window.pid = node["pid"].get<int>();
        // sway's own title bar and borders lie outside the client's window.
        const Rect container = rectOf(node["rect"]);
        const Rect content = rectOf(node["window_rect"]);
        window.frame = {
            {container.origin.x + content.origin.x, container.origin.y + content.origin.y},
            content.size};
        window.buffer = window.frame;
        window.active = node.value("focused", false);
        window.xwayland = node.value("shell", "") == "xwayland";
        windows.push_back(window);
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        if (node.contains(children)) {
            for (const auto& child : node[children]) {
                collect(child, windows);
            }
        }
    }
}

} // namespace

CompositorAnswer SwayTreeWindows::scene() {
    const auto text = swayTree();
    const auto tree = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!tree.is_object()) {
        return CompositorFailure::unavailable;
    }
    CompositorScene scene;
    collect(tree, scene.windows);
    std::reverse(scene.windows.begin(), scene.windows.end());
    return scene;
}

} // namespace velquin
