#include "backends/linux/atspi/LeftBusApplications.h"

#include <algorithm>
#include <sys/time.h>

namespace velquin {
namespace {

void hold(std::vector<GObjectRef<AtspiApplication>>& held, AtspiApplication* application) {
    if (application == nullptr) {
        return;
    }
    const bool known = std::any_of(held.begin(), held.end(), [application](const auto& entry) {
        return entry.get() == application;
    });
    if (!known) {
        held.push_back(GObjectRef<AtspiApplication>::retain(application));
    }
}

} // namespace

void LeftBusApplications::holdCurrentOnes() {
    const auto desktop = GObjectRef<AtspiAccessible>::adopt(atspi_get_desktop(0));
    if (!desktop) {
        return;
    }
    hold(applications_, desktop.get()->parent.app);
    // The desktop's own list, the one libatspi disposes when it leaves: read, not asked for.
    const GPtrArray* children = desktop.get()->children;
    for (guint index = 0; children != nullptr && index < children->len; ++index) {
        const auto* child = static_cast<AtspiAccessible*>(g_ptr_array_index(children, index));
        if (child != nullptr) {
            hold(applications_, child->parent.app);
        }
    }
}

void LeftBusApplications::renewOnCurrentBus() {
    DBusConnection* bus = atspi_get_a11y_bus();
    if (bus == nullptr) {
        return;
    }
    for (const auto& entry : applications_) {
        AtspiApplication* application = entry.get();
        // Disposing cleared the connection, the object table and the root.
        if (application->bus != nullptr || application->hash != nullptr) {
            continue;
        }
        application->bus = dbus_connection_ref(bus);
        application->hash = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_object_unref);
        application->cache = ATSPI_CACHE_UNDEFINED;
        gettimeofday(&application->time_added, nullptr);
    }
    applications_.clear();
}

} // namespace velquin
