#pragma once

#include "backends/linux/wayland/CompositorWindows.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velquin {

// The most of sway's tree Velquin reads: about a thousand windows.
inline constexpr std::size_t maxSwayTreeBytes = 4 * 1024 * 1024;

// The windows that show, from sway's `get_tree` reply: each view's content area (its frame and
// buffer alike: sway draws the decorations, and tells no client shadow), top first: fullscreen,
// then floating from the last (the top), then tiled, which do not overlap. sway tells no pointer.
// None when the reply is not such a tree (malformed, nested deeper than sway nests).
std::optional<CompositorScene> sceneFromSwayTree(std::string_view json);

} // namespace velquin
