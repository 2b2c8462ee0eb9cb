#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace velquin {

// Where the product looks for Copy and Paste: the fourth top-level menu, after the system,
// application and File menus.
inline constexpr std::size_t editMenuPosition = 3;

// The top-level menus in the order the product expects, as indexes into the application's own
// `menuCount` menus; an empty entry is a stand-in for a menu the application has no counterpart
// of. The Edit menu goes to its position, the menu before it (as a rule File) just before it.
std::vector<std::optional<std::size_t>> menuBarOrder(std::size_t menuCount,
                                                     std::optional<std::size_t> editMenu);

} // namespace velquin
