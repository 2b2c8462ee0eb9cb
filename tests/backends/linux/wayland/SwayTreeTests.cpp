#include "backends/linux/wayland/SwayTree.h"

#include <gtest/gtest.h>
#include <string>

namespace velquin {
namespace {

std::string view(int pid, const char* rect, const char* windowRect, bool visible,
                 const char* extra = "") {
    return std::string(R"({"type": "con", "pid": )") + std::to_string(pid) + R"(, "rect": )" +
           rect + R"(, "window_rect": )" + windowRect + R"(, "visible": )" +
           (visible ? "true" : "false") + extra + R"(, "nodes": [], "floating_nodes": []})";
}

// As sway 1.7 writes it, trimmed: two outputs, a hidden workspace, tiled and floating views.
std::string tree() {
    const std::string workspace1 =
        R"({"type": "workspace", "name": "1", "fullscreen_mode": 1, "pid": null, "nodes": [)" +
        view(10, R"({"x": 0, "y": 27, "width": 640, "height": 773})",
             R"({"x": 2, "y": 0, "width": 636, "height": 771})", true) +
        "," +
        view(11, R"({"x": 640, "y": 27, "width": 640, "height": 773})",
             R"({"x": 2, "y": 0, "width": 636, "height": 771})", true,
             R"(, "focused": true, "shell": "xdg_shell")") +
        R"(], "floating_nodes": [)" +
        view(12, R"({"x": 318, "y": 160, "width": 644, "height": 482})",
             R"({"x": 2, "y": 0, "width": 640, "height": 480})", true, R"(, "shell": "xwayland")") +
        "," +
        view(13, R"({"x": 100, "y": 100, "width": 300, "height": 200})",
             R"({"x": 0, "y": 0, "width": 300, "height": 200})", true) +
        "]}";
    const std::string hidden = R"({"type": "workspace", "name": "2", "nodes": [)" +
                               view(14, R"({"x": 0, "y": 0, "width": 1280, "height": 800})",
                                    R"({"x": 0, "y": 0, "width": 1280, "height": 800})", false) +
                               R"(], "floating_nodes": []})";
    const std::string workspace3 = R"({"type": "workspace", "name": "3", "nodes": [)" +
                                   view(15, R"({"x": 1280, "y": 0, "width": 1024, "height": 768})",
                                        R"({"x": 0, "y": 0, "width": 1024, "height": 768})", true,
                                        R"(, "fullscreen_mode": 1)") +
                                   R"(], "floating_nodes": []})";
    return R"({"type": "root", "pid": null, "nodes": [
        {"type": "output", "name": "__i3", "nodes": [
          {"type": "workspace", "name": "__i3_scratch", "nodes": [], "floating_nodes": []}]},
        {"type": "output", "name": "A", "nodes": [)" +
           workspace1 + "," + hidden + R"(]},
        {"type": "output", "name": "B", "nodes": [)" +
           workspace3 + R"(]}]})";
}

TEST(SwayTree, ListsTheShownViewsTopFirstWithTheirContentAreas) {
    const auto scene = sceneFromSwayTree(tree());
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->pointer);
    std::vector<int> pids;
    for (const auto& window : scene->windows) {
        pids.push_back(window.pid);
    }
    // Fullscreen, the floating from the top, then the tiled; the hidden workspace's left out.
    EXPECT_EQ(pids, (std::vector<int>{15, 13, 12, 11, 10}));
    const CompositorWindow xwayland{
        12, {{320, 160}, {640, 480}}, {{320, 160}, {640, 480}}, false, true};
    EXPECT_EQ(scene->windows[2], xwayland);
    EXPECT_TRUE(scene->windows[3].active);
    EXPECT_FALSE(scene->windows[3].xwayland);
    EXPECT_EQ(scene->windows[3].frame, (Rect{{642, 27}, {636, 771}}));
}

TEST(SwayTree, RefusesWhatIsNoTree) {
    std::string deep;
    for (int i = 0; i < 200; ++i) {
        deep += R"({"nodes": [)";
    }
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"not JSON", "{"},
        {"not an object", "[1]"},
        {"nested deeper than sway nests", deep},
        {"too long", std::string(maxSwayTreeBytes + 1, ' ')},
    };
    for (const auto& each : cases) {
        EXPECT_FALSE(sceneFromSwayTree(each.text)) << each.why;
    }
}

TEST(SwayTree, PassesOverViewsItCannotPlace) {
    const std::string text = R"({"type": "root", "nodes": [)" +
                             view(1, R"({"x": "left"})", R"({"x": 0})", true) + "," +
                             view(2, R"({"x": 0, "y": 0, "width": 5, "height": 5})",
                                  R"({"x": 0, "y": 0, "width": -5, "height": 5})", true) +
                             "," +
                             view(3, R"({"x": 0, "y": 0, "width": 5, "height": 5})",
                                  R"({"x": 0, "y": 0, "width": 5, "height": 5})", true) +
                             "]}";
    const auto scene = sceneFromSwayTree(text);
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->windows.size(), 1u);
    EXPECT_EQ(scene->windows[0].pid, 3);
}

} // namespace
} // namespace velquin
