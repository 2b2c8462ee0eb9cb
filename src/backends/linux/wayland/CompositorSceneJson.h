#pragma once

#include "backends/linux/wayland/CompositorWindows.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velquin {

// The scene as Velquin's KWin script and GNOME Shell extension write it:
//   {"request": 7, "pointer": [x, y] or null,
//    "windows": [{"pid": 1, "frame": [x, y, w, h], "buffer": [x, y, w, h],
//                 "active": true, "x11": false}, ...]}
// windows top first, in the compositor's global logical coordinates. "request" echoes the number
// of the request it answers (the script's answers only).
struct CompositorSceneReply {
    std::optional<std::uint64_t> request;
    CompositorScene scene;
};

// The most a reply may hold; longer replies are refused unread.
inline constexpr std::size_t maxSceneReplyBytes = 256 * 1024;
inline constexpr std::size_t maxSceneWindows = 512;

// None when the text is not such a reply: malformed, too long, too many windows, a coordinate
// not a finite number within a million pixels, a negative size or pid.
std::optional<CompositorSceneReply> parseCompositorScene(std::string_view text);

} // namespace velquin
