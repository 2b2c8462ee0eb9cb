#include "backends/linux/atspi/ChromiumPages.h"

#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/atspi/AtspiRequests.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace velquin {
namespace {

// Set on the application's object: the bus generation, plus one, on which it was looked at.
constexpr const char* lookedAtKey = "velquin-chromium-pages";
// Measured: a page's contents appear some 30 ms after the read; a loaded machine takes longer,
// and a window that is hidden or shows an empty page never shows any.
constexpr std::chrono::milliseconds contentsWait{400};
constexpr std::chrono::milliseconds pollInterval{4};

unsigned thisBus() {
    return accessibilityBusGeneration() + 1;
}

bool lookedAtOnThisBus(AtspiAccessible* application) {
    return GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(application), lookedAtKey)) == thisBus();
}

void noteLookedAt(AtspiAccessible* application) {
    g_object_set_data(G_OBJECT(application), lookedAtKey, GUINT_TO_POINTER(thisBus()));
}

// The bus library keeps the toolkit's name once asked: asking again is no request.
std::optional<std::string> toolkitNameOf(AtspiAccessible* application) {
    const auto* known = application->parent.app;
    const auto read = [&]() -> std::optional<std::string> {
        GErrorSlot error;
        const std::unique_ptr<gchar, decltype(&g_free)> name(
            atspi_accessible_get_toolkit_name(application, error.out()), g_free);
        if (error.failed() || name == nullptr) {
            return std::nullopt;
        }
        return std::string(name.get());
    };
    return known != nullptr && known->toolkit_name != nullptr ? read()
                                                              : askApplicationOf(application, read);
}

// A frame whose contents are not on the bus counts a child it cannot give.
bool showsNoChild(AtspiAccessible* frame) {
    bool failed = false;
    return childCountOf(frame).value_or(0) > 0 && !childAt(frame, 0, failed) && !failed;
}

bool readAttributes(AtspiAccessible* frame) {
    return askApplicationOf(frame, [&] {
        GErrorSlot error;
        GHashTable* attributes = atspi_accessible_get_attributes(frame, error.out());
        if (attributes != nullptr) {
            g_hash_table_unref(attributes);
        }
        return !error.failed();
    });
}

// The frame's page shown, found by the application itself in one request.
AccessibleRef shownPage(AtspiAccessible* frame) {
    const auto collection =
        GObjectRef<AtspiCollection>::adopt(atspi_accessible_get_collection_iface(frame));
    if (!collection) {
        return {};
    }
    const auto states = GObjectRef<AtspiStateSet>::adopt(atspi_state_set_new(nullptr));
    atspi_state_set_add(states.get(), ATSPI_STATE_SHOWING);
    GArray* roles = g_array_new(FALSE, FALSE, sizeof(gint));
    const gint documentRole = ATSPI_ROLE_DOCUMENT_WEB;
    g_array_append_val(roles, documentRole);
    const auto rule = GObjectRef<AtspiMatchRule>::adopt(atspi_match_rule_new(
        states.get(), ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_NONE, roles,
        ATSPI_Collection_MATCH_ANY, nullptr, ATSPI_Collection_MATCH_NONE, FALSE));
    g_array_unref(roles);
    GErrorSlot error;
    GArray* matches = atspi_collection_get_matches(
        collection.get(), rule.get(), ATSPI_Collection_SORT_ORDER_CANONICAL, 1, TRUE, error.out());
    AccessibleRef page;
    if (matches != nullptr) {
        if (matches->len > 0) {
            page = AccessibleRef::adopt(g_array_index(matches, AtspiAccessible*, 0));
        }
        for (guint index = 1; index < matches->len; ++index) {
            g_object_unref(g_array_index(matches, AtspiAccessible*, index));
        }
        g_array_unref(matches);
    }
    return page;
}

bool pageHasContents(AtspiAccessible* frame) {
    const auto page = askApplicationOf(frame, [&] { return shownPage(frame); });
    return page && childCountOf(page.get()).value_or(0) > 0;
}

// The window's own controls come with the answer; the page's contents, from the page's own
// process, some 30 ms later.
void waitForContents(AtspiAccessible* frame) {
    const auto deadline = std::chrono::steady_clock::now() + contentsWait;
    while (!pageHasContents(frame) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(pollInterval);
    }
}

} // namespace

void exposeChromiumPages(AtspiAccessible* application) {
    if (application == nullptr || lookedAtOnThisBus(application)) {
        return;
    }
    // Without an answer it is asked again when met next.
    const auto toolkit = toolkitNameOf(application);
    if (!toolkit) {
        return;
    }
    noteLookedAt(application);
    if (*toolkit != "Chromium") {
        return;
    }
    bool failed = false;
    const auto frame = childAt(application, 0, failed);
    if (frame && showsNoChild(frame.get()) && readAttributes(frame.get())) {
        waitForContents(frame.get());
    }
}

} // namespace velquin
