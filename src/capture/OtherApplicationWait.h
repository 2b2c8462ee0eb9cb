#pragma once

namespace velquin {

// How long the run loop runs after a press or key event for the other application to act on it.
// Fixed: the pasteboard's change count is not watched.
inline constexpr double otherApplicationWaitSeconds = 0.15;

} // namespace velquin
