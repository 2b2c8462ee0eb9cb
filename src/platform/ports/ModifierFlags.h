#pragma once

#include <cstdint>

namespace velquin {

// Device-independent modifier bits, with the values the gesture and the stored shortcuts are
// written in.
namespace ModifierFlags {
inline constexpr std::uint64_t Shift = 0x20000;
inline constexpr std::uint64_t Control = 0x40000;
inline constexpr std::uint64_t Option = 0x80000;
inline constexpr std::uint64_t Command = 0x100000;
inline constexpr std::uint64_t Function = 0x800000;
} // namespace ModifierFlags

} // namespace velquin
