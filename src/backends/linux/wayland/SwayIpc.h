#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// sway's IPC: each message is "i3-ipc", the payload's length and the message's type (both
// 32-bit, this machine's byte order), then the payload.
inline constexpr std::uint32_t swayGetTree = 4;
inline constexpr std::size_t swayHeaderBytes = 14;

std::string swayMessage(std::uint32_t type, std::string_view payload);

// Sends `type` on a connected socket and reads the reply's payload. None when the reply is of
// another type, longer than `maxReply`, malformed, or not complete by `deadline`.
std::optional<std::string> swayExchange(int socket, std::uint32_t type,
                                        std::chrono::steady_clock::time_point deadline,
                                        std::size_t maxReply);

// A connected socket to sway at `path` (non-blocking, close-on-exec), or -1.
int swayConnect(const std::string& path);

} // namespace velquin
