#include "backends/linux/wayland/SwayTree.h"

#include "platform/services/BoundedJson.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace velquin {
namespace {

using Json = nlohmann::json;

// Each level of containers is an object and its list of nodes.
constexpr std::size_t maxDepth = 128;
constexpr double maxCoordinate = 1e6;

enum class Layer { tiled = 0, floating = 1, fullscreen = 2 };

struct Found {
    CompositorWindow window;
    Layer layer;
    std::size_t order;
};

std::optional<double> number(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) {
        return std::nullopt;
    }
    const double value = found->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > maxCoordinate) {
        return std::nullopt;
    }
    return value;
}

std::optional<Rect> rect(const Json& node, const char* key) {
    const auto found = node.find(key);
    if (found == node.end() || !found->is_object()) {
        return std::nullopt;
    }
    const auto x = number(*found, "x");
    const auto y = number(*found, "y");
    const auto width = number(*found, "width");
    const auto height = number(*found, "height");
    if (!x || !y || !width || !height || *width < 0 || *height < 0) {
        return std::nullopt;
    }
    return Rect{{*x, *y}, {*width, *height}};
}

bool isTrue(const Json& node, const char* key) {
    const auto found = node.find(key);
    return found != node.end() && found->is_boolean() && found->get<bool>();
}

// A view, a container that holds an application's window; None for any other node.
std::optional<CompositorWindow> view(const Json& node) {
    const auto pid = node.find("pid");
    if (pid == node.end() || !pid->is_number_integer()) {
        return std::nullopt;
    }
    const auto outer = rect(node, "rect");
    const auto content = rect(node, "window_rect");
    if (!outer || !content) {
        return std::nullopt;
    }
    // The content area is placed within the container's rectangle, past its border.
    const Rect area{{outer->origin.x + content->origin.x, outer->origin.y + content->origin.y},
                    content->size};
    const auto value = pid->get<std::int64_t>();
    const auto shell = node.find("shell");
    const bool xwayland =
        shell != node.end() && shell->is_string() && shell->get<std::string>() == "xwayland";
    return CompositorWindow{value > 0 && value <= INT_MAX ? static_cast<int>(value) : 0, area, area,
                            isTrue(node, "focused"), xwayland};
}

void collect(const Json& node, Layer layer, std::vector<Found>& found) {
    if (!node.is_object()) {
        return;
    }
    const auto fullscreen = node.find("fullscreen_mode");
    const bool isFullscreen = fullscreen != node.end() && fullscreen->is_number_integer() &&
                              fullscreen->get<std::int64_t>() != 0;
    if (auto window = view(node)) {
        if (isTrue(node, "visible")) {
            found.push_back({*window, isFullscreen ? Layer::fullscreen : layer, found.size()});
        }
        return;
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        const auto list = node.find(children);
        if (list == node.end() || !list->is_array()) {
            continue;
        }
        const Layer childLayer =
            std::string_view(children) == "floating_nodes" ? Layer::floating : layer;
        for (const Json& child : *list) {
            collect(child, childLayer, found);
        }
    }
}

} // namespace

std::optional<CompositorScene> sceneFromSwayTree(std::string_view json) {
    if (json.size() > maxSwayTreeBytes) {
        return std::nullopt;
    }
    std::string error;
    const auto tree = parseBoundedJson(json, maxDepth, error);
    if (!tree || !tree->is_object()) {
        return std::nullopt;
    }
    std::vector<Found> found;
    collect(*tree, Layer::tiled, found);
    // Within a layer the later node lies above (sway lists floating windows bottom first).
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.layer != b.layer) {
            return a.layer > b.layer;
        }
        return a.order > b.order;
    });
    CompositorScene scene;
    for (const auto& each : found) {
        scene.windows.push_back(each.window);
    }
    return scene;
}

} // namespace velquin
