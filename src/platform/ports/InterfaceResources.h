#pragma once

#include "platform/ports/TextField.h"
#include "platform/ports/View.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace velquin {

// A view built from an interface resource, with its text fields by outlet name. The view owns
// the fields.
struct LoadedView {
    std::shared_ptr<View> view;
    std::map<std::string, std::shared_ptr<TextField>, std::less<>> textFields;
};

// The application's interface resources (layouts), looked up by name. Main thread only.
class InterfaceResources {
public:
    virtual ~InterfaceResources() = default;
    // No value when the application has no layout of that name.
    virtual std::optional<LoadedView> loadView(const std::string& name) = 0;
};

} // namespace velquin
