#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velquin {

// Presses (true) and releases (false) the keys with these keysym names through XTest, exactly
// as listed. False when the display or a key cannot be found.
bool fakeKeys(const std::string& display, const std::vector<std::pair<const char*, bool>>& keys);

} // namespace velquin
