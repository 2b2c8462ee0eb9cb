#include "backends/linux/system/GnomeCustomKeybindings.h"

#include <algorithm>
#include <glib.h>
#include <memory>

namespace velquin {
namespace {

constexpr char listFolder[] = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";

struct VariantUnref {
    void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};

std::optional<std::vector<std::string>> parsedList(std::string_view listText) {
    const std::string text(listText);
    GError* error = nullptr;
    Variant list(
        g_variant_parse(G_VARIANT_TYPE_STRING_ARRAY, text.c_str(), nullptr, nullptr, &error));
    if (!list) {
        g_clear_error(&error);
        return std::nullopt;
    }
    std::vector<std::string> paths;
    const gsize count = g_variant_n_children(list.get());
    for (gsize index = 0; index < count; ++index) {
        gsize length = 0;
        Variant child(g_variant_get_child_value(list.get(), index));
        const gchar* path = g_variant_get_string(child.get(), &length);
        paths.emplace_back(path, length);
    }
    return paths;
}

std::string printed(GVariant* floating) {
    Variant value(g_variant_ref_sink(floating));
    std::unique_ptr<gchar, GFree> text(g_variant_print(value.get(), FALSE));
    return text.get();
}

} // namespace

std::vector<GnomeCustomKeybinding> velquinGnomeKeybindings() {
    return {
        {std::string(listFolder) + "velquin-translate/", "Velquin: translate",
         "velquin --translate", "<Super>t"},
        {std::string(listFolder) + "velquin-typing-panel/", "Velquin: typing panel",
         "velquin --typing-panel", "<Control><Alt>space"},
    };
}

std::optional<std::string> customKeybindingsWith(std::string_view listText,
                                                 const std::vector<std::string>& paths) {
    auto list = parsedList(listText);
    if (!list) {
        return std::nullopt;
    }
    for (const auto& path : paths) {
        if (std::find(list->begin(), list->end(), path) == list->end()) {
            list->push_back(path);
        }
    }
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE_STRING_ARRAY);
    for (const auto& path : *list) {
        g_variant_builder_add(&builder, "s", path.c_str());
    }
    return printed(g_variant_builder_end(&builder));
}

bool customKeybindingsHold(std::string_view listText, const std::vector<std::string>& paths) {
    const auto list = parsedList(listText);
    return list && std::all_of(paths.begin(), paths.end(), [&](const std::string& path) {
               return std::find(list->begin(), list->end(), path) != list->end();
           });
}

std::string gvariantStringText(std::string_view value) {
    const std::string text(value);
    return printed(g_variant_new_string(text.c_str()));
}

} // namespace velquin
