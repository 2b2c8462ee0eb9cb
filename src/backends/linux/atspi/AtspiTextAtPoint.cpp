#include "backends/linux/atspi/AtspiTextAtPoint.h"

#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/linux/atspi/AtspiTextSelection.h"
#include "backends/linux/atspi/AtspiTreeWalk.h"
#include "backends/linux/atspi/CharacterAtPoint.h"
#include "backends/linux/atspi/TextUnitBoundaries.h"
#include "backends/linux/atspi/WindowRelativeOrigins.h"

#include <cmath>
#include <memory>

namespace velquin {
namespace {

using TextRef = GObjectRef<AtspiText>;
using ComponentRef = GObjectRef<AtspiComponent>;

// Around the pointer, more than is ever shown of one sentence.
constexpr gint contextCharacters = 2000;

std::optional<QString> toolkitSentence(AtspiText* text, gint offset) {
    GErrorSlot error;
    const std::unique_ptr<AtspiTextRange, void (*)(AtspiTextRange*)> range(
        atspi_text_get_string_at_offset(text, offset, ATSPI_TEXT_GRANULARITY_SENTENCE, error.out()),
        [](AtspiTextRange* owned) { g_boxed_free(ATSPI_TYPE_TEXT_RANGE, owned); });
    // Toolkits without sentences answer an empty range; Gecko one that ends before the offset.
    if (error.failed() || !range || range->content == nullptr || range->start_offset > offset ||
        range->end_offset <= offset || *range->content == '\0') {
        return std::nullopt;
    }
    return QString::fromUtf8(range->content);
}

std::optional<QString> unitFromContext(AtspiText* text, AXTextUnit unit, gint offset) {
    GErrorSlot error;
    const auto count = atspi_text_get_character_count(text, error.out());
    if (error.failed() || offset > count) {
        return std::nullopt;
    }
    // Gecko answers nothing for a range that runs past the text's end.
    const auto before = textBetween(text, std::max(0, offset - contextCharacters), offset);
    const auto after =
        before ? textBetween(text, offset, offset + std::min(contextCharacters, count - offset))
               : std::nullopt;
    if (!after) {
        return std::nullopt;
    }
    return textUnitAround(unit, QString::fromStdString(*before), QString::fromStdString(*after));
}

std::optional<Rect> characterExtents(AtspiText* text, gint offset, AtspiCoordType coordinates) {
    GErrorSlot error;
    const std::unique_ptr<AtspiRect, decltype(&g_free)> extents(
        atspi_text_get_character_extents(text, offset, coordinates, error.out()), g_free);
    if (error.failed() || !extents) {
        return std::nullopt;
    }
    return Rect{{static_cast<double>(extents->x), static_cast<double>(extents->y)},
                {static_cast<double>(extents->width), static_cast<double>(extents->height)}};
}

// GTK 4 leaves a request for the offset at a point unanswered until it times out, and tells
// character extents relative to the window only: the character is searched for by its extents,
// in the coordinates of the window the hit test found.
std::optional<gint> windowCharacterAtPoint(AtspiAccessible* accessible, AtspiText* text,
                                           Point rootPoint) {
    const auto shift = rememberedWindowShift(accessible);
    if (!shift) {
        return std::nullopt;
    }
    GErrorSlot error;
    const auto count = atspi_text_get_character_count(text, error.out());
    if (error.failed()) {
        return std::nullopt;
    }
    const Point local{std::floor(rootPoint.x) + shift->x, std::floor(rootPoint.y) + shift->y};
    return characterAtPoint(
        count,
        [text](int offset) { return characterExtents(text, offset, ATSPI_COORD_TYPE_WINDOW); },
        local);
}

// KTextEditor answers offset 0 for every point, gives its rows no height and its characters'
// extents right of where they are drawn: its character is searched for by the extents, the
// caret's first, since it is most likely on the screen, its rows starting at the view's left.
std::optional<gint> screenCharacterOnRowTops(AtspiAccessible* accessible, AtspiText* text,
                                             Point point) {
    GErrorSlot error;
    const auto count = atspi_text_get_character_count(text, error.out());
    if (error.failed()) {
        return std::nullopt;
    }
    const auto caret = atspi_text_get_caret_offset(text, error.out());
    const std::optional<int> likelyShown =
        error.failed() ? std::nullopt : std::optional<int>(caret);
    const auto component = ComponentRef::adopt(atspi_accessible_get_component_iface(accessible));
    const std::unique_ptr<AtspiRect, decltype(&g_free)> bounds(
        component
            ? atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, error.out())
            : nullptr,
        g_free);
    if (!bounds) {
        return std::nullopt;
    }
    return characterAtPointOnRowTops(
        count,
        [text](int offset) { return characterExtents(text, offset, ATSPI_COORD_TYPE_SCREEN); },
        {std::floor(point.x), std::floor(point.y)}, likelyShown, bounds->x);
}

} // namespace

std::optional<gint> characterOffsetAtPoint(AtspiAccessible* accessible, Point rootPoint) {
    const bool windowRelative = TreeWalk(accessible).windowRelative();
    return askApplicationOf(accessible, [&]() -> std::optional<gint> {
        const auto text = TextRef::adopt(atspi_accessible_get_text_iface(accessible));
        if (!text) {
            return std::nullopt;
        }
        if (windowRelative) {
            return windowCharacterAtPoint(accessible, text.get(), rootPoint);
        }
        const auto x = static_cast<gint>(std::floor(rootPoint.x));
        const auto y = static_cast<gint>(std::floor(rootPoint.y));
        GErrorSlot error;
        const auto offset =
            atspi_text_get_offset_at_point(text.get(), x, y, ATSPI_COORD_TYPE_SCREEN, error.out());
        if (error.failed() || offset < 0) {
            return std::nullopt;
        }
        const std::unique_ptr<AtspiRect, decltype(&g_free)> extents(
            atspi_text_get_character_extents(text.get(), offset, ATSPI_COORD_TYPE_SCREEN,
                                             error.out()),
            g_free);
        if (error.failed() || !extents) {
            return std::nullopt;
        }
        if (extents->height <= 0) {
            const auto searched = screenCharacterOnRowTops(accessible, text.get(), rootPoint);
            // An offset past the first that cannot be checked is kept as the toolkit gave it.
            return searched || offset == 0 ? searched : std::optional<gint>(offset);
        }
        // The toolkits answer the nearest character: a point above or below its row is on none.
        const bool outsideRow = y < extents->y || y >= extents->y + extents->height;
        return outsideRow ? std::nullopt : std::optional<gint>(offset);
    });
}

std::optional<std::u16string> textUnitAtOffset(AtspiAccessible* accessible, AXTextUnit unit,
                                               gint offset) {
    return askApplicationOf(accessible, [&]() -> std::optional<std::u16string> {
        const auto text = TextRef::adopt(atspi_accessible_get_text_iface(accessible));
        if (!text) {
            return std::nullopt;
        }
        auto found =
            unit == AXTextUnit::sentence ? toolkitSentence(text.get(), offset) : std::nullopt;
        if (!found) {
            found = unitFromContext(text.get(), unit, offset);
        }
        return found ? std::optional<std::u16string>(found->toStdU16String()) : std::nullopt;
    });
}

} // namespace velquin
