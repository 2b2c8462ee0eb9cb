#include "backends/linux/wayland/ShellExtensionSettings.h"

#include <gio/gio.h>
#include <string>
#include <vector>

namespace velquin {
namespace {

// The key's list with `uuid` added or taken off; false when nothing changed.
bool changeList(GSettings* settings, const char* key, const std::string& uuid, bool present) {
    gchar** values = g_settings_get_strv(settings, key);
    std::vector<const gchar*> kept;
    bool found = false;
    for (gchar** value = values; *value != nullptr; ++value) {
        if (uuid == *value) {
            found = true;
            if (!present) {
                continue;
            }
        }
        kept.push_back(*value);
    }
    const bool change = found != present;
    if (present && !found) {
        kept.push_back(uuid.c_str());
    }
    kept.push_back(nullptr);
    if (change) {
        g_settings_set_strv(settings, key, kept.data());
    }
    g_strfreev(values);
    return change;
}

} // namespace

bool enableShellExtension(std::string_view uuid) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // Looked up first: g_settings_new aborts the process for a schema that is not installed.
    GSettingsSchema* schema = source != nullptr
                                  ? g_settings_schema_source_lookup(source, "org.gnome.shell", TRUE)
                                  : nullptr;
    if (schema == nullptr) {
        return false;
    }
    const bool hasDisabledList = g_settings_schema_has_key(schema, "disabled-extensions");
    GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
    const std::string name(uuid);
    changeList(settings, "enabled-extensions", name, true);
    if (hasDisabledList) {
        changeList(settings, "disabled-extensions", name, false);
    }
    g_settings_sync();
    g_object_unref(settings);
    g_settings_schema_unref(schema);
    return true;
}

} // namespace velquin
