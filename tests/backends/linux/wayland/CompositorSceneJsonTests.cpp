#include "backends/linux/wayland/CompositorSceneJson.h"

#include <gtest/gtest.h>
#include <string>

namespace velquin {
namespace {

TEST(CompositorSceneJson, ReadsThePointerAndTheWindowsInTheirOrder) {
    const auto reply = parseCompositorScene(R"({"request": 7, "pointer": [639, 399.5],
        "windows": [
          {"pid": 258, "frame": [0, 32, 640, 517], "buffer": [-26, 9, 692, 569], "active": true,
           "x11": false, "title": "ignored"},
          {"pid": 259, "frame": [189, 38, 900, 747], "buffer": [163, 15, 952, 799], "x11": true}
        ]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->request, 7u);
    const CompositorScene expected{
        Point{639, 399.5},
        {{258, {{0, 32}, {640, 517}}, {{-26, 9}, {692, 569}}, true, false},
         {259, {{189, 38}, {900, 747}}, {{163, 15}, {952, 799}}, false, true}}};
    EXPECT_EQ(reply->scene, expected);
}

TEST(CompositorSceneJson, AWindowWithoutItsBufferHasItsFrameForBuffer) {
    const auto reply = parseCompositorScene(
        R"({"pointer": null, "windows": [{"pid": 0, "frame": [1, 2, 3, 4]}]})");
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->request);
    EXPECT_FALSE(reply->scene.pointer);
    ASSERT_EQ(reply->scene.windows.size(), 1u);
    EXPECT_EQ(reply->scene.windows[0].buffer, reply->scene.windows[0].frame);
}

TEST(CompositorSceneJson, RefusesWhatIsNoSuchReply) {
    const std::string window = R"({"pid": 1, "frame": [0, 0, 10, 10]})";
    const auto windows = [](const std::string& list) {
        return R"({"pointer": [1, 1], "windows": [)" + list + "]}";
    };
    std::string tooMany;
    for (std::size_t i = 0; i <= maxSceneWindows; ++i) {
        tooMany += (i == 0 ? "" : ",") + window;
    }
    const std::string tooLong = windows(window) + std::string(maxSceneReplyBytes, ' ');
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "scene"},
        {"cut short", windows(window).substr(0, 30)},
        {"not an object", "[]"},
        {"no windows", R"({"pointer": [1, 1]})"},
        {"windows not a list", R"({"windows": {}})"},
        {"a window not an object", windows("7")},
        {"no frame", windows(R"({"pid": 1})")},
        {"no pid", windows(R"({"frame": [0, 0, 1, 1]})")},
        {"a frame of three numbers", windows(R"({"pid": 1, "frame": [0, 0, 1]})")},
        {"a frame of strings", windows(R"({"pid": 1, "frame": ["0", 0, 1, 1]})")},
        {"a negative size", windows(R"({"pid": 1, "frame": [0, 0, -1, 1]})")},
        {"a coordinate past a million", windows(R"({"pid": 1, "frame": [2e6, 0, 1, 1]})")},
        {"a huge number", windows(R"({"pid": 1, "frame": [1e308, 0, 1, 1]})")},
        {"a bad buffer", windows(R"({"pid": 1, "frame": [0, 0, 1, 1], "buffer": null})")},
        {"a negative pid", windows(R"({"pid": -1, "frame": [0, 0, 1, 1]})")},
        {"a pid past int", windows(R"({"pid": 4294967296, "frame": [0, 0, 1, 1]})")},
        {"a fractional pid", windows(R"({"pid": 1.5, "frame": [0, 0, 1, 1]})")},
        {"active not a flag", windows(R"({"pid": 1, "frame": [0, 0, 1, 1], "active": 1})")},
        {"x11 not a flag", windows(R"({"pid": 1, "frame": [0, 0, 1, 1], "x11": "yes"})")},
        {"a pointer of one number", R"({"pointer": [1], "windows": []})"},
        {"a pointer not a list", R"({"pointer": "here", "windows": []})"},
        {"a negative request", R"({"request": -1, "windows": []})"},
        {"nested too deep", R"({"windows": [], "more": [[[[[]]]]]})"},
        {"too many windows", windows(tooMany)},
        {"too long", tooLong},
    };
    for (const auto& each : cases) {
        EXPECT_FALSE(parseCompositorScene(each.text)) << each.why;
    }
}

} // namespace
} // namespace velquin
