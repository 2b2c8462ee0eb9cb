#pragma once

#include "platform/Geometry.h"
#include "platform/TextField.h"
#include "platform/View.h"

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
