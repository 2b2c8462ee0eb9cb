#pragma once

#include "platform/ports/Geometry.h"

#include <optional>
#include <string>

namespace velquin {

// An image resource of the application, drawn at `size` points whatever its pixel size.
struct Image {
    std::string name;
    Size size;
    friend bool operator==(const Image&, const Image&) = default;
};

// The application's image resources, looked up by name. Main thread.
class NamedImages {
public:
    virtual ~NamedImages() = default;
    // The image at its own size, or no value when the application has no resource of that name.
    virtual std::optional<Image> imageNamed(const std::string& name) const = 0;
};

} // namespace velquin
