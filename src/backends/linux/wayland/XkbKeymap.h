#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct xkb_context;
struct xkb_keymap;

namespace velquin {

// Where a key symbol is typed in a keymap: the key's evdev code (as Wayland's key events name
// keys) and the layout (group) that holds the symbol.
struct KeymapKey {
    std::uint32_t evdevCode = 0;
    std::uint32_t layout = 0;
    friend bool operator==(const KeymapKey&, const KeymapKey&) = default;
};

// A keyboard mapping compiled by xkbcommon, to tell a compositor the keys a virtual keyboard
// sends and to find them.
class XkbKeymap {
public:
    // The keymap of these XKB names (rules evdev); empty when they do not compile.
    static std::unique_ptr<XkbKeymap> fromNames(const std::string& layout,
                                                const std::string& variant = "");
    ~XkbKeymap();
    XkbKeymap(const XkbKeymap&) = delete;
    XkbKeymap& operator=(const XkbKeymap&) = delete;

    // The keymap as xkb text, as Wayland's keymap format 1 carries it.
    std::string text() const;
    // The key that types `keySym` without Shift or another level's modifier, in the first
    // layout that has one; none where no layout does.
    std::optional<KeymapKey> keyFor(std::uint32_t keySym) const;
    // The modifier mask of the named modifier (xkbcommon's names: "Control", "Mod1", "Shift");
    // 0 when the keymap lacks it.
    std::uint32_t modifierMask(const char* name) const;

private:
    XkbKeymap(xkb_context* context, xkb_keymap* keymap)
        : context_(context)
        , keymap_(keymap) {}

    xkb_context* context_;
    xkb_keymap* keymap_;
};

} // namespace velquin
