#pragma once

#include "platform/ports/KeyEvents.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace velquin {

// Turns raw X key presses and releases into flags-changed events: which modifier each key is,
// which modifiers are held, and which events change nothing (a repeated press, the second
// release xdotool sends) and so are dropped. Keys that are not modifiers give no events, but a
// modifier held while one goes down is released with `endsChord` set.
class ModifierKeyTracker {
public:
    static constexpr std::size_t keycodeCount = 256;

    // `fnKeySym`: the keysym that stands in for fn; 0 for none.
    explicit ModifierKeyTracker(std::uint32_t fnKeySym);

    // The keysym each keycode gives at its first level, indexed by keycode.
    void setKeyboardMap(std::vector<std::uint32_t> keySymsByKeycode);
    // Keys already down when tracking starts; their releases then count.
    void setPressedKeys(const std::bitset<keycodeCount>& pressed);

    std::optional<FlagsChangedEvent> press(std::uint32_t keycode);
    std::optional<FlagsChangedEvent> release(std::uint32_t keycode);

private:
    struct Role {
        std::uint16_t keyCode = 0;
        std::uint64_t flag = 0;
    };

    std::optional<Role> roleOf(std::uint32_t keycode) const;
    std::uint64_t heldFlags() const;

    std::uint32_t fnKeySym_;
    std::vector<std::uint32_t> keySyms_;
    std::bitset<keycodeCount> pressed_;
    // Held modifiers that another key went down under.
    std::bitset<keycodeCount> chorded_;
};

} // namespace velquin
