#pragma once

#include "platform/ports/Geometry.h"
#include "platform/ports/TextField.h"
#include "platform/ports/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace velquin {

class SimView final : public View {
public:
    // Where the view's origin lies in global screen coordinates, for a window's content view.
    std::optional<Point> screenOrigin;
    // The fields the view holds, and owns.
    std::vector<std::shared_ptr<TextField>> textFields;
};

} // namespace velquin
