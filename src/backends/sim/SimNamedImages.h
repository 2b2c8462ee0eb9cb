#pragma once

#include "platform/ports/NamedImages.h"

#include <map>

namespace velquin {

// The images a test gives the application.
class SimNamedImages final : public NamedImages {
public:
    std::optional<Image> imageNamed(const std::string& name) const override {
        if (auto found = images_.find(name); found != images_.end()) {
            return Image{name, found->second};
        }
        return std::nullopt;
    }

    void addImage(const std::string& name, Size size) { images_.insert_or_assign(name, size); }
    void removeImage(const std::string& name) { images_.erase(name); }

private:
    std::map<std::string, Size> images_;
};

} // namespace velquin
