#include "backends/linux/atspi/AtspiTextSelection.h"

#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "platform/services/Text.h"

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

// The characters of `utf8`, as the Text interface counts offsets.
gint characterCount(const std::string& utf8) {
    const auto counted = std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return static_cast<gint>(std::min<std::ptrdiff_t>(counted, G_MAXINT / 2));
}

// What an edit is checked against: some applications (Firefox) answer that an edit was made and
// leave the text as it was.
struct TextAround {
    gint characters = 0;
    std::string range;
    friend bool operator==(const TextAround&, const TextAround&) = default;
};

std::optional<TextAround> textAround(AtspiText* text, gint start, gint end) {
    GErrorSlot error;
    const auto characters = atspi_text_get_character_count(text, error.out());
    if (error.failed()) {
        return std::nullopt;
    }
    auto range = textBetween(text, start, end);
    if (!range) {
        return std::nullopt;
    }
    return TextAround{characters, std::move(*range)};
}

} // namespace

std::optional<std::string> textBetween(AtspiText* text, gint start, gint end) {
    GErrorSlot error;
    const std::unique_ptr<gchar, decltype(&g_free)> range(
        atspi_text_get_text(text, start, end, error.out()), g_free);
    if (error.failed() || !range) {
        return std::nullopt;
    }
    return std::string(range.get());
}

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
        return textBetween(text.get(), selection->start, selection->end);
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
        const bool replacing = selection->start != selection->end;
        const auto caret = replacing ? std::optional<gint>() : caretOffset(text.get());
        if (!replacing && !caret) {
            return false;
        }
        if (!replacing && utf8.empty()) {
            return true;
        }
        const gint position = replacing ? selection->start : *caret;
        const gint span = std::max(selection->end - selection->start, characterCount(utf8));
        const auto before = textAround(text.get(), position, position + span);
        if (replacing && before &&
            textBetween(text.get(), selection->start, selection->end) == utf8) {
            // Already what it would become: an edit would change nothing that could be checked.
            return true;
        }
        GErrorSlot error;
        if (replacing && (!atspi_editable_text_delete_text(editable.get(), selection->start,
                                                           selection->end, error.out()) ||
                          error.failed())) {
            return false;
        }
        if (!utf8.empty() &&
            (!atspi_editable_text_insert_text(editable.get(), position, utf8.c_str(),
                                              insertionLength(accessible, utf8), error.out()) ||
             error.failed())) {
            return false;
        }
        // Unchanged text after an edit that said it succeeded was no edit.
        return !before || before != textAround(text.get(), position, position + span);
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
