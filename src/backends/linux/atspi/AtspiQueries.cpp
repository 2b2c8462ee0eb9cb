#include "backends/linux/atspi/AtspiQueries.h"

#include "backends/linux/atspi/AtspiRequests.h"

#include <algorithm>
#include <memory>

namespace velquin {
namespace {

// Frees a string libatspi hands over; absent when the call failed.
std::optional<std::string> owned(gchar* string, const GErrorSlot& error) {
    const std::unique_ptr<gchar, decltype(&g_free)> holder(string, g_free);
    if (error.failed() || string == nullptr) {
        return std::nullopt;
    }
    return std::string(string);
}

template <typename Interface>
bool hasInterface(AtspiAccessible* accessible, Interface* (*get)(AtspiAccessible*)) {
    const auto check = [&] {
        return static_cast<bool>(GObjectRef<Interface>::adopt(get(accessible)));
    };
    if (accessible != nullptr && (accessible->cached_properties & ATSPI_CACHE_INTERFACES) != 0) {
        return check();
    }
    return askApplicationOf(accessible, check);
}

} // namespace

bool hasTextInterface(AtspiAccessible* accessible) {
    return hasInterface(accessible, atspi_accessible_get_text_iface);
}

bool hasValueInterface(AtspiAccessible* accessible) {
    return hasInterface(accessible, atspi_accessible_get_value_iface);
}

std::optional<AtspiRole> roleOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<AtspiRole> {
        GErrorSlot error;
        const auto role = atspi_accessible_get_role(accessible, error.out());
        return error.failed() ? std::nullopt : std::optional<AtspiRole>(role);
    });
}

std::optional<std::string> nameOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<std::string> {
        GErrorSlot error;
        auto* name = atspi_accessible_get_name(accessible, error.out());
        return owned(name, error);
    });
}

std::optional<std::string> descriptionOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<std::string> {
        GErrorSlot error;
        auto* description = atspi_accessible_get_description(accessible, error.out());
        return owned(description, error);
    });
}

AccessibleRef parentOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> AccessibleRef {
        GErrorSlot error;
        auto parent = AccessibleRef::adopt(atspi_accessible_get_parent(accessible, error.out()));
        return error.failed() ? AccessibleRef() : parent;
    });
}

std::optional<gint> childCountOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<gint> {
        GErrorSlot error;
        const auto count = atspi_accessible_get_child_count(accessible, error.out());
        return error.failed() || count < 0 ? std::nullopt : std::optional<gint>(count);
    });
}

AccessibleRef childAt(AtspiAccessible* parent, gint index, bool& failed) {
    bool erred = false;
    auto child = askApplicationOf(parent, [&] {
        GErrorSlot error;
        auto found =
            AccessibleRef::adopt(atspi_accessible_get_child_at_index(parent, index, error.out()));
        erred = error.failed();
        return erred ? AccessibleRef() : found;
    });
    // A request that timed out may come back without an error, as if there were no child.
    failed = erred || (!child && isSilentApplication(parent));
    return child;
}

std::optional<std::vector<AccessibleRef>> childrenOf(AtspiAccessible* accessible) {
    const auto count = childCountOf(accessible);
    if (!count) {
        return std::nullopt;
    }
    std::vector<AccessibleRef> children;
    for (gint index = 0; index < *count; ++index) {
        bool failed = false;
        auto child = childAt(accessible, index, failed);
        if (failed) {
            return std::nullopt;
        }
        if (child) {
            children.push_back(std::move(child));
        }
    }
    return children;
}

std::optional<bool> hasState(AtspiAccessible* accessible, AtspiStateType state) {
    const auto states = stateSetOf(accessible);
    if (!states) {
        return std::nullopt;
    }
    return atspi_state_set_contains(states.get(), state) != FALSE;
}

GObjectRef<AtspiStateSet> stateSetOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&] {
        return GObjectRef<AtspiStateSet>::adopt(atspi_accessible_get_state_set(accessible));
    });
}

std::optional<int> processIdOf(AtspiAccessible* accessible) {
    GErrorSlot error;
    const auto pid = atspi_accessible_get_process_id(accessible, error.out());
    return error.failed() ? std::nullopt : std::optional<int>(static_cast<int>(pid));
}

std::optional<std::string> textOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<std::string> {
        const auto text = GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(accessible));
        if (!text) {
            return std::nullopt;
        }
        GErrorSlot error;
        const auto count = atspi_text_get_character_count(text.get(), error.out());
        if (error.failed()) {
            return std::nullopt;
        }
        auto* content = atspi_text_get_text(text.get(), 0, count, error.out());
        return owned(content, error);
    });
}

std::optional<TextPrefix> textPrefixOf(AtspiAccessible* accessible, gint characters) {
    return askApplicationOf(accessible, [&]() -> std::optional<TextPrefix> {
        const auto text = GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(accessible));
        if (!text) {
            return std::nullopt;
        }
        GErrorSlot error;
        const auto count = atspi_text_get_character_count(text.get(), error.out());
        if (error.failed() || count < 0) {
            return std::nullopt;
        }
        auto content = owned(
            atspi_text_get_text(text.get(), 0, std::min(count, characters), error.out()), error);
        return content ? std::optional<TextPrefix>(TextPrefix{std::move(*content), count})
                       : std::nullopt;
    });
}

std::optional<double> numberOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<double> {
        const auto value =
            GObjectRef<AtspiValue>::adopt(atspi_accessible_get_value_iface(accessible));
        if (!value) {
            return std::nullopt;
        }
        GErrorSlot error;
        const auto number = atspi_value_get_current_value(value.get(), error.out());
        return error.failed() ? std::nullopt : std::optional<double>(number);
    });
}

std::optional<int> actionIndex(AtspiAccessible* accessible, const char* name) {
    return askApplicationOf(accessible, [&]() -> std::optional<int> {
        const auto action =
            GObjectRef<AtspiAction>::adopt(atspi_accessible_get_action_iface(accessible));
        if (!action) {
            return std::nullopt;
        }
        GErrorSlot error;
        const auto count = atspi_action_get_n_actions(action.get(), error.out());
        for (gint index = 0; !error.failed() && index < count; ++index) {
            if (owned(atspi_action_get_action_name(action.get(), index, error.out()), error) ==
                name) {
                return index;
            }
        }
        return std::nullopt;
    });
}

std::optional<std::string> keyBindingOf(AtspiAccessible* accessible, int index) {
    return askApplicationOf(accessible, [&]() -> std::optional<std::string> {
        const auto action =
            GObjectRef<AtspiAction>::adopt(atspi_accessible_get_action_iface(accessible));
        if (!action) {
            return std::nullopt;
        }
        GErrorSlot error;
        auto* binding = atspi_action_get_key_binding(action.get(), index, error.out());
        return owned(binding, error);
    });
}

bool doAction(AtspiAccessible* accessible, int index) {
    const auto* application = accessible != nullptr ? accessible->parent.app : nullptr;
    if (application == nullptr || application->bus_name == nullptr ||
        isSilentApplication(accessible)) {
        return false;
    }
    const auto action =
        GObjectRef<AtspiAction>::adopt(atspi_accessible_get_action_iface(accessible));
    DBusConnection* connection =
        application->bus != nullptr ? application->bus : atspi_get_a11y_bus();
    if (!action || connection == nullptr) {
        return false;
    }
    // Sent without waiting for the answer: Qt runs an item's action before it answers, and a
    // Paste item's action asks this process for the clipboard, which it cannot hand over while
    // it waits. The request timed out and the application counted as silent for a while. What
    // a press did shows in what it changes.
    const std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)> call(
        dbus_message_new_method_call(application->bus_name, accessible->parent.path,
                                     "org.a11y.atspi.Action", "DoAction"),
        dbus_message_unref);
    const dbus_int32_t actionIndex = index;
    if (!call ||
        !dbus_message_append_args(call.get(), DBUS_TYPE_INT32, &actionIndex, DBUS_TYPE_INVALID)) {
        return false;
    }
    dbus_message_set_no_reply(call.get(), TRUE);
    if (dbus_connection_send(connection, call.get(), nullptr) == FALSE) {
        return false;
    }
    // Out now, not whenever the event loop next runs.
    dbus_connection_flush(connection);
    return true;
}

std::optional<Rect> extentsOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<Rect> {
        const auto component =
            GObjectRef<AtspiComponent>::adopt(atspi_accessible_get_component_iface(accessible));
        if (!component) {
            return std::nullopt;
        }
        GErrorSlot error;
        auto* extents =
            atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, error.out());
        const std::unique_ptr<AtspiRect, decltype(&g_free)> holder(extents, g_free);
        if (error.failed() || extents == nullptr) {
            return std::nullopt;
        }
        return Rect{{static_cast<double>(extents->x), static_cast<double>(extents->y)},
                    {static_cast<double>(extents->width), static_cast<double>(extents->height)}};
    });
}

AccessibleRef accessibleAtPoint(AtspiAccessible* accessible, Point point) {
    return askApplicationOf(accessible, [&]() -> AccessibleRef {
        const auto component =
            GObjectRef<AtspiComponent>::adopt(atspi_accessible_get_component_iface(accessible));
        if (!component) {
            return {};
        }
        GErrorSlot error;
        auto hit = AccessibleRef::adopt(atspi_component_get_accessible_at_point(
            component.get(), static_cast<gint>(point.x), static_cast<gint>(point.y),
            ATSPI_COORD_TYPE_SCREEN, error.out()));
        return error.failed() ? AccessibleRef() : hit;
    });
}

} // namespace velquin
