#include "backends/linux/wayland/XkbKeymap.h"

#include <cstdlib>
#include <xkbcommon/xkbcommon.h>

namespace velquin {
namespace {

// xkb key codes are evdev codes plus 8, as in X11.
constexpr std::uint32_t evdevOffset = 8;

} // namespace

std::unique_ptr<XkbKeymap> XkbKeymap::fromNames(const std::string& layout,
                                                const std::string& variant) {
    // No environment: the keymap must not depend on this process's XKB_DEFAULT_* variables.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (context == nullptr) {
        return nullptr;
    }
    // A keymap that does not compile is the caller's to tell, once.
    xkb_context_set_log_level(context, XKB_LOG_LEVEL_CRITICAL);
    const xkb_rule_names names{"evdev", "pc105", layout.c_str(), variant.c_str(), ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<XkbKeymap>(new XkbKeymap(context, keymap));
}

XkbKeymap::~XkbKeymap() {
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

std::string XkbKeymap::text() const {
    char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (text == nullptr) {
        return {};
    }
    std::string result(text);
    free(text);
    return result;
}

std::optional<KeymapKey> XkbKeymap::keyFor(std::uint32_t keySym) const {
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts(keymap_);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap_);
             key <= xkb_keymap_max_keycode(keymap_); ++key) {
            const xkb_keysym_t* symbols = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(keymap_, key, layout, 0, &symbols);
            for (int index = 0; index < count; ++index) {
                if (symbols[index] == keySym && key >= evdevOffset) {
                    return KeymapKey{key - evdevOffset, layout};
                }
            }
        }
    }
    return std::nullopt;
}

std::uint32_t XkbKeymap::modifierMask(const char* name) const {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap_, name);
    return index == XKB_MOD_INVALID ? 0 : std::uint32_t{1} << index;
}

} // namespace velquin
