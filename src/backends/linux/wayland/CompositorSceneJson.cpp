#include "backends/linux/wayland/CompositorSceneJson.h"

#include "platform/services/BoundedJson.h"

#include <climits>
#include <cmath>
#include <string>

namespace velquin {
namespace {

using Json = nlohmann::json;

// Outputs lie well within this on any real layout; beyond it a value is garbage.
constexpr double maxCoordinate = 1e6;

std::optional<double> coordinate(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > maxCoordinate) {
        return std::nullopt;
    }
    return number;
}

std::optional<Point> point(const Json& value) {
    if (!value.is_array() || value.size() != 2) {
        return std::nullopt;
    }
    const auto x = coordinate(value[0]);
    const auto y = coordinate(value[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return Point{*x, *y};
}

std::optional<Rect> rect(const Json& value) {
    if (!value.is_array() || value.size() != 4) {
        return std::nullopt;
    }
    const auto x = coordinate(value[0]);
    const auto y = coordinate(value[1]);
    const auto width = coordinate(value[2]);
    const auto height = coordinate(value[3]);
    if (!x || !y || !width || !height || *width < 0 || *height < 0) {
        return std::nullopt;
    }
    return Rect{{*x, *y}, {*width, *height}};
}

std::optional<bool> flag(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return false;
    }
    if (!found->is_boolean()) {
        return std::nullopt;
    }
    return found->get<bool>();
}

std::optional<CompositorWindow> window(const Json& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    const auto pid = value.find("pid");
    const auto frame = value.find("frame");
    const auto buffer = value.find("buffer");
    if (pid == value.end() || frame == value.end()) {
        return std::nullopt;
    }
    if (!pid->is_number_integer() || pid->get<std::int64_t>() < 0 ||
        pid->get<std::int64_t>() > INT_MAX) {
        return std::nullopt;
    }
    const auto frameRect = rect(*frame);
    // A compositor that knows no buffer apart from the frame may leave it out.
    const auto bufferRect = buffer == value.end() ? frameRect : rect(*buffer);
    const auto active = flag(value, "active");
    const auto x11 = flag(value, "x11");
    if (!frameRect || !bufferRect || !active || !x11) {
        return std::nullopt;
    }
    return CompositorWindow{static_cast<int>(pid->get<std::int64_t>()), *frameRect, *bufferRect,
                            *active, *x11};
}

} // namespace

std::optional<CompositorSceneReply> parseCompositorScene(std::string_view text) {
    if (text.size() > maxSceneReplyBytes) {
        return std::nullopt;
    }
    std::string error;
    // The object, the windows' list, a window, its rectangle.
    const auto json = parseBoundedJson(text, 4, error);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    CompositorSceneReply reply;
    if (const auto request = json->find("request"); request != json->end()) {
        if (!request->is_number_unsigned()) {
            return std::nullopt;
        }
        reply.request = request->get<std::uint64_t>();
    }
    if (const auto pointer = json->find("pointer"); pointer != json->end() && !pointer->is_null()) {
        reply.scene.pointer = point(*pointer);
        if (!reply.scene.pointer) {
            return std::nullopt;
        }
    }
    const auto windows = json->find("windows");
    if (windows == json->end() || !windows->is_array() || windows->size() > maxSceneWindows) {
        return std::nullopt;
    }
    for (const Json& each : *windows) {
        auto parsed = window(each);
        if (!parsed) {
            return std::nullopt;
        }
        reply.scene.windows.push_back(*parsed);
    }
    return reply;
}

} // namespace velquin
