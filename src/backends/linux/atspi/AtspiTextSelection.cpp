#include "AtspiTextSelection.h"

#include "AtspiQueries.h"
#include "AtspiRequests.h"
#include "platform/Text.h"

#include <algorithm>
#include <memory>

namespace velquin {
namespace {

using TextRef = GObjectRef<AtspiText>;
using EditableTextRef = GObjectRef<AtspiEditableText>;

struct CharacterRange {
    gint start = 0;
    gint end = 0;
};

// No value when the application did not answer; an empty range when nothing is selected.
std::optional<CharacterRange> firstSelection(AtspiText* text) {
    GErrorSlot error;
    const auto count = atspi_text_get_n_selections(text, error.out());
    if (error.failed()) {
        return std::nullopt;
    }
    if (count <= 0) {
        return CharacterRange{};
    }
    std::unique_ptr<AtspiRange, decltype(&g_free)> range(
        atspi_text_get_selection(text, 0, error.out()), g_free);
    if (error.failed() || !range) {
        return std::nullopt;
    }
    // Some applications give the range from where the drag started.
    return CharacterRange{std::min(range->start_offset, range->end_offset),
                          std::max(range->start_offset, range->end_offset)};
}

std::optional<gint> caretOffset(AtspiText* text) {
    GErrorSlot error;
    const auto offset = atspi_text_get_caret_offset(text, error.out());
    return error.failed() || offset < 0 ? std::nullopt : std::optional<gint>(offset);
}

// The length argument of an insertion is meant in bytes; Qt's bridge takes it in UTF-16 units and
// pads the text with NULs up to it.
gint insertionLength(AtspiAccessible* accessible, const std::string& utf8) {
    GErrorSlot error;
    // Only the application element answers the toolkit's name.
    const auto application =
        AccessibleRef::adopt(atspi_accessible_get_application(accessible, error.out()));
    bool isQt = false;
    if (!error.failed() && application) {
        const std::unique_ptr<gchar, decltype(&g_free)> toolkit(
            atspi_accessible_get_toolkit_name(application.get(), error.out()), g_free);
        isQt = !error.failed() && toolkit && std::string_view(toolkit.get()) == "Qt";
    }
    const auto length = isQt ? toUtf16(utf8).size() : utf8.size();
    return static_cast<gint>(std::min<std::size_t>(length, G_MAXINT));
}

} // namespace

std::optional<std::string> selectedTextOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<std::string> {
        const auto text = TextRef::adopt(atspi_accessible_get_text_iface(accessible));
        if (!text) {
            return std::nullopt;
        }
        const auto selection = firstSelection(text.get());
        if (!selection) {
            return std::nullopt;
        }
        if (selection->start == selection->end) {
            return std::string();
        }
        GErrorSlot error;
        const std::unique_ptr<gchar, decltype(&g_free)> selected(
            atspi_text_get_text(text.get(), selection->start, selection->end, error.out()), g_free);
        if (error.failed() || !selected) {
            return std::nullopt;
        }
        return std::string(selected.get());
    });
}

bool isEditableText(AtspiAccessible* accessible) {
    const auto editable =
        EditableTextRef::adopt(atspi_accessible_get_editable_text_iface(accessible));
    return editable && hasState(accessible, ATSPI_STATE_EDITABLE).value_or(false);
}

bool replaceSelection(AtspiAccessible* accessible, const std::string& utf8) {
    return askApplicationOf(accessible, [&]() -> bool {
        const auto text = TextRef::adopt(atspi_accessible_get_text_iface(accessible));
        const auto editable =
            EditableTextRef::adopt(atspi_accessible_get_editable_text_iface(accessible));
        if (!text || !editable) {
            return false;
        }
        const auto selection = firstSelection(text.get());
        if (!selection) {
            return false;
        }
        GErrorSlot error;
        gint position = selection->start;
        if (selection->start != selection->end) {
            if (!atspi_editable_text_delete_text(editable.get(), selection->start, selection->end,
                                                 error.out()) ||
                error.failed()) {
                return false;
            }
        } else if (const auto caret = caretOffset(text.get())) {
            position = *caret;
        } else {
            return false;
        }
        if (utf8.empty()) {
            return true;
        }
        return atspi_editable_text_insert_text(editable.get(), position, utf8.c_str(),
                                               insertionLength(accessible, utf8), error.out()) &&
               !error.failed();
    });
}

bool replaceText(AtspiAccessible* accessible, const std::string& utf8) {
    return askApplicationOf(accessible, [&]() -> bool {
        const auto editable =
            EditableTextRef::adopt(atspi_accessible_get_editable_text_iface(accessible));
        if (!editable) {
            return false;
        }
        GErrorSlot error;
        return atspi_editable_text_set_text_contents(editable.get(), utf8.c_str(), error.out()) &&
               !error.failed();
    });
}

} // namespace velquin
