#pragma once

#include <string>
#include <string_view>

namespace velquin {

// Writes `content` to a new file at `path` that only this user may read (0600), replacing what
// was there; a link at `path` is not followed. False, and nothing left behind, on any failure.
bool writePrivateFile(const std::string& path, std::string_view content);

} // namespace velquin
