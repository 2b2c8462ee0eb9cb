#include "backends/sim/SimInterfaceResources.h"

#include "backends/sim/SimTextField.h"
#include "backends/sim/SimView.h"

namespace velquin {

std::optional<LoadedView> SimInterfaceResources::loadView(const std::string& name) {
    journal_.record("loadView " + name);
    const auto layout = layouts_.find(name);
    if (layout == layouts_.end()) {
        return std::nullopt;
    }
    auto view = std::make_shared<SimView>();
    LoadedView loaded;
    for (const auto& outlet : layout->second) {
        auto field = std::make_shared<SimTextField>(animator_);
        view->textFields.push_back(field);
        loaded.textFields.emplace(outlet, std::move(field));
    }
    loaded.view = std::move(view);
    return loaded;
}

} // namespace velquin
