#include "backends/linux/atspi/AtspiCaret.h"

#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/atspi/AtspiRequests.h"

#include <memory>

namespace velquin {
namespace {

using TextRef = GObjectRef<AtspiText>;

std::optional<Rect> characterExtents(AtspiText* text, gint offset, AtspiCoordType coordinates) {
    GErrorSlot error;
    const std::unique_ptr<AtspiRect, decltype(&g_free)> extents(
        atspi_text_get_character_extents(text, offset, coordinates, error.out()), g_free);
    // A character beyond the text's end has no size.
    if (error.failed() || !extents || (extents->width <= 0 && extents->height <= 0)) {
        return std::nullopt;
    }
    return Rect{{static_cast<double>(extents->x), static_cast<double>(extents->y)},
                {static_cast<double>(extents->width), static_cast<double>(extents->height)}};
}

} // namespace

std::optional<gint> caretOffsetOf(AtspiAccessible* accessible) {
    return askApplicationOf(accessible, [&]() -> std::optional<gint> {
        const auto text = TextRef::adopt(atspi_accessible_get_text_iface(accessible));
        if (!text) {
            return std::nullopt;
        }
        GErrorSlot error;
        const gint offset = atspi_text_get_caret_offset(text.get(), error.out());
        return error.failed() || offset < 0 ? std::nullopt : std::optional<gint>(offset);
    });
}

std::optional<Rect> caretExtentsOf(AtspiAccessible* accessible, AtspiCoordType coordinates) {
    const auto offset = caretOffsetOf(accessible);
    if (!offset) {
        return std::nullopt;
    }
    return askApplicationOf(accessible, [&]() -> std::optional<Rect> {
        const auto text = TextRef::adopt(atspi_accessible_get_text_iface(accessible));
        if (!text) {
            return std::nullopt;
        }
        if (auto extents = characterExtents(text.get(), *offset, coordinates)) {
            return Rect{extents->origin, {0, extents->size.height}};
        }
        if (*offset == 0) {
            return std::nullopt;
        }
        const auto before = characterExtents(text.get(), *offset - 1, coordinates);
        return before ? std::optional<Rect>(
                            Rect{{before->origin.x + before->size.width, before->origin.y},
                                 {0, before->size.height}})
                      : std::nullopt;
    });
}

} // namespace velquin
